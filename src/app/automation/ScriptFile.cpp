#include "automation/ScriptFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace app {
namespace {

std::string TooLarge() {
  return "it is larger than " + std::to_string(c_MaxScriptBytes / (1024 * 1024)) + " MiB, the most a script may hold";
}

// Why `path` is no script to read, or nothing when it is a regular file of a fitting size.
std::optional<std::string> Refusal(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return "there is no such file";
  if (error) return error.message();
  if (status.type() == fs::file_type::directory) return "it is a folder, not a file";
  if (status.type() != fs::file_type::regular) return "it is not a regular file (a device, a pipe or a socket)";
  const std::uintmax_t size = fs::file_size(path, error);
  if (!error && size > c_MaxScriptBytes) return TooLarge();
  return std::nullopt;
}

}  // namespace

ScriptFile ReadScriptFile(const std::string& path) {
  ScriptFile script;
  const auto refuse = [&](const std::string& reason) {
    script.text.clear();
    script.error = "Cannot read the script '" + path + "': " + reason;
    return script;
  };
  if (const std::optional<std::string> reason = Refusal(path)) return refuse(*reason);
  std::ifstream in(path, std::ios::binary);
  if (!in) return refuse(std::strerror(errno));
  // The size was checked, but a file can grow or lie about its size (/proc): read one byte past
  // the limit at most.
  std::array<char, 64 * 1024> buffer{};
  while (script.text.size() <= c_MaxScriptBytes) {
    const std::size_t want = std::min(buffer.size(), c_MaxScriptBytes + 1 - script.text.size());
    in.read(buffer.data(), static_cast<std::streamsize>(want));
    script.text.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
    if (!in) break;
  }
  if (in.bad()) return refuse("reading it failed");
  if (script.text.size() > c_MaxScriptBytes) return refuse(TooLarge());
  return script;
}

}  // namespace app
