/// @file Where the player's own files (preferences, shop records, analytics) live on this device.
#pragma once

#include <filesystem>

namespace platform {

/// The player's data folder. The app sets it at start-up (the platform's preference folder, or
/// `--data-dir`); until then it falls back to `LINKSPIRE_DATA_DIR`, else `data` under the
/// working folder. The folder is created on the first write, not here.
class DataPaths {
 public:
  static void SetDataDir(const std::filesystem::path& path);
  static std::filesystem::path DataDir();
  /// A file directly inside the data folder.
  static std::filesystem::path File(const std::filesystem::path& name);
  /// Forgets the folder set by SetDataDir, so tests start from the fallback.
  static void Reset();
};

}  // namespace platform
