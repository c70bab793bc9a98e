#include "platform/persist/JsonFile.h"

#include "platform/log/Log.h"
#include "platform/persist/AtomicFile.h"

namespace platform {

std::optional<nlohmann::json> JsonFile::Parse(std::string_view text, std::string_view sourceName) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // The message already says where: "parse error at line L, column C: ...". A number past a
    // double's range comes as out_of_range, not as a parse error, and is malformed text too.
    Log::Error("'{}' is not valid JSON: {}", sourceName, error.what());
  }
  return std::nullopt;
}

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& path) {
  std::error_code error;
  // AtomicFile::Read is silent about a missing file, so it is logged here. The error_code overload
  // keeps a failed lookup from throwing; it also counts as missing.
  if (!std::filesystem::exists(path, error)) {
    Log::Error("'{}' does not exist", path.string());
    return std::nullopt;
  }
  const std::optional<std::string> text = AtomicFile::Read(path);
  if (!text) return std::nullopt;
  return Parse(*text, path.string());
}

std::string JsonFile::Dump(const nlohmann::json& document) {
  // With the default handler, dump would throw on invalid UTF-8.
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool JsonFile::Write(const std::filesystem::path& path, const nlohmann::json& document,
                     bool keepBackup) {
  return AtomicFile::Write(path, Dump(document), keepBackup);
}

}  // namespace platform
