/// @file The player's JSON records on disk: atomic saves with a backup, and loads that set damaged
/// copies aside instead of overwriting them.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

/// One JSON record of the player's (preferences, the shop's files). Loading tries the file, then
/// its `.bak`, then gives up so the caller uses defaults; a copy that is damaged (unreadable,
/// empty, not JSON, or the wrong shape) is renamed to `<name>.corrupt-<n>` and reported, so the
/// next save never destroys it. Temp files left by interrupted saves are removed (see
/// AtomicFile::RemoveStaleTemps): the rename that would have published them never happened, so
/// the real file is still the good one. In a data folder this process could not claim
/// (DataPaths::MayWrite), loading still reads the file and its backup but moves and removes
/// nothing: a damaged copy is reported and left in place.
class SaveFile {
 public:
  enum class Source { MAIN, BACKUP, NONE };

  /// What a load found.
  struct Loaded {
    std::optional<nlohmann::json> document;
    Source source = Source::NONE;
    /// Where damaged copies were moved, in the order they were found.
    std::vector<std::filesystem::path> setAside;
  };

  /// Empty when a parsed document has the shape the caller expects, else what is wrong with it.
  using ShapeCheck = std::function<std::string(const nlohmann::json&)>;

  static Loaded Load(const std::filesystem::path& path, const ShapeCheck& check = {});
  /// Atomic write that keeps the previous file as `.bak`.
  static bool Save(const std::filesystem::path& path, const nlohmann::json& document);
  /// Renames `path` to `<name>.corrupt-<n>` with the first unused n, never replacing an older
  /// one; returns the new path, or an empty path (logged) when the rename failed or MayWrite
  /// refuses.
  static std::filesystem::path SetAside(const std::filesystem::path& path);
};

}  // namespace platform
