/// @file Reads an automation script from disk, refusing what is not a script file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace app {

/// The largest script read: far above any script written by hand or by a tool.
constexpr std::size_t c_MaxScriptBytes = 4 * 1024 * 1024;

/// A script's text, or why it could not be read.
struct ScriptFile {
  std::string text;
  std::optional<std::string> error;  // "Cannot read the script '<path>': <reason>"
};

/// Reads `path` whole. Refuses a path that is missing or not a regular file (a folder, a device
/// such as /dev/zero, a pipe), and a file of more than c_MaxScriptBytes, of which no more than
/// c_MaxScriptBytes + 1 bytes are read. An empty file is an empty script.
ScriptFile ReadScriptFile(const std::string& path);

}  // namespace app
