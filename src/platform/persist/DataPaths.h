/// @file Where the player's own files (preferences, shop records, analytics) live on this device,
/// and whether this process may write them.
#pragma once

#include <filesystem>

namespace platform {

/// The player's data folder. The app sets it at start-up (the platform's preference folder, or
/// `--data-dir`); until then it falls back to `LINKSPIRE_DATA_DIR`, else `data` under the
/// working folder. The folder is created on the first write (or by ClaimDataDir), not here.
///
/// One game process writes a data folder at a time. The app claims the folder at start-up
/// (ClaimDataDir); a process that cannot claim it runs with the folder read-only: it reads
/// what is there, and every writer of the folder (AtomicFile, so Prefs and SaveFile; SaveFile's
/// setting aside and clean-up; the analytics file) asks MayWrite first and writes nothing.
class DataPaths {
 public:
  static void SetDataDir(const std::filesystem::path& path);
  static std::filesystem::path DataDir();
  /// A file directly inside the data folder.
  static std::filesystem::path File(const std::filesystem::path& name);
  /// Forgets the folder set by SetDataDir and gives up any claim, so tests start from the
  /// fallback.
  static void Reset();

  /// Takes the advisory lock on DataDir() (DataFolderLock, `<data>/.lock`, creating the folder)
  /// and keeps it for the rest of the process's life. When another process holds it, or the
  /// folder cannot be used (it is a file, cannot be created, is not writable), logs one warning
  /// saying this run will not save anything and makes the folder read-only for this run.
  /// Returns whether this process may write the folder. Call it once, before anything writes
  /// the folder and before other threads start; calling again for the same folder only answers.
  static bool ClaimDataDir();
  /// False once a claim has failed; true before any claim and after a successful one.
  static bool Writable();
  /// Whether this process may write `path`: false for a path inside a data folder it could not
  /// claim, true for every other path (and for every path when no claim was made, so tests and
  /// tools that never claim write freely).
  static bool MayWrite(const std::filesystem::path& path);
};

}  // namespace platform
