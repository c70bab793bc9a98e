/// @file JSON documents on disk: parsed without exceptions escaping, written atomically.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

/// Reads and writes one JSON document. Every failure is a log line naming the file (and, for a
/// parse error, where in it), answered with nullopt or false.
class JsonFile {
 public:
  /// Parses `text`; `sourceName` only names it in the error line.
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view sourceName);
  /// Reads and parses a file; a missing file is an error here.
  static std::optional<nlohmann::json> Read(const std::filesystem::path& path);
  /// The document as written to disk: indented, and text that is not valid UTF-8 replaced by
  /// U+FFFD rather than refusing to save.
  static std::string Dump(const nlohmann::json& document);
  /// Writes through AtomicFile.
  static bool Write(const std::filesystem::path& path, const nlohmann::json& document,
                    bool keepBackup = true);
};

}  // namespace platform
