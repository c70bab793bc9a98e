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
/// next save never destroys it. A temp file left by an interrupted save is removed: the rename
/// that would have published it never happened, so the real file is still the good one.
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
  /// one; returns the new path, or an empty path (logged) when the rename failed.
  static std::filesystem::path SetAside(const std::filesystem::path& path);
};

}  // namespace platform
