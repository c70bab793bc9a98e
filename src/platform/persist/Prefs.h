/// @file The preference store: typed values under text keys, kept in one file in the data folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Key-value store of ints, floats and texts, the way a general-purpose engine offers it.
///
/// Keys are data, never paths: any text (empty, spaces, slashes, dots, quotes, any script) is a
/// key of its own. A value keeps the type it was set with; reading it as another type gives the
/// caller's default and a warning, with no conversion. Setting a key with another type replaces
/// it.
///
/// Changes live in memory until Save(), which writes `prefs.json` atomically and keeps the
/// previous file as `prefs.json.bak`. Nothing saves behind the caller's back: the app saves on
/// pause and quit, and the game saves after a change it cannot afford to lose (a purchase, a
/// finished level). Opening a damaged file sets it aside and falls back to the backup, then to an
/// empty store (see SaveFile). Main thread only.
class Prefs {
 public:
  static constexpr const char* c_FileName = "prefs.json";

  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Writes the store if it changed since the last load or save. False (logged) when the write
  /// failed, no file was opened, or this run does not write the data folder (another game has
  /// it, see DataPaths::ClaimDataDir); the changes stay in memory for the next try.
  static bool Save();
  /// Replaces the store with the contents of `file` (unsaved changes are dropped) and saves to
  /// it from now on. A missing file is an empty store.
  static void Load(const std::filesystem::path& file);
  /// Load of `prefs.json` in the data folder.
  static void Open(const std::filesystem::path& dataDir);
  /// The file Save writes; empty until Load or Open.
  static std::filesystem::path FilePath();
  /// Empties the store and forgets the file, without touching the disk.
  static void Reset();
};

}  // namespace platform
