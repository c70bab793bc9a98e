/// @file Whole-file writes that a crash or power loss can never leave half done.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Writes and reads a file as one unit. A write goes to a temp file in the same folder, under a
/// name no other write uses (`<name>.tmp.<pid>.<n>`: the writer's process id and a count of its
/// writes), is synced, and only then renamed over the target, so the target holds either the old
/// or the new contents, never a mix, and is never missing; two processes writing one file never
/// share a temp file. With a backup, the previous contents stay in `<name>.bak` (staged the same
/// way). Writes to a data folder this process could not claim are refused (DataPaths::MayWrite).
class AtomicFile {
 public:
  /// A temp file whose writer is still running is left alone unless it is older than this: no
  /// write takes that long, so its writer is stuck or its process id has been reused.
  static constexpr std::chrono::minutes c_StaleTempAge{10};

  /// Replaces `path` with `contents`; creates missing parent folders. On failure logs an error,
  /// removes its own temp file and leaves the old target (and its backup) as they were.
  static bool Write(const std::filesystem::path& path, std::string_view contents,
                    bool keepBackup = true);
  /// The whole file, or nullopt when it is missing (silently) or cannot be read (logged).
  static std::optional<std::string> Read(const std::filesystem::path& path);

  /// A fresh temp name for one write of `path`: `<name>.tmp.<pid>.<n>`.
  static std::filesystem::path TempPath(const std::filesystem::path& path);
  static std::filesystem::path BackupPath(const std::filesystem::path& path);
  /// The writer's process id when `candidate`'s name is one of TempPath(target)'s, else nullopt.
  static std::optional<long> TempWriterPid(const std::filesystem::path& target,
                                           const std::filesystem::path& candidate);
  /// Removes the temp files of `target` that no write under way can own: those of a process
  /// that is gone, those older than c_StaleTempAge, and `<name>.tmp`, the one fixed name of
  /// earlier versions. Touches nothing else (never the target, its `.bak` or `.corrupt-<n>`
  /// copies, nor a folder with a temp's name), and nothing at all when MayWrite refuses.
  static void RemoveStaleTemps(const std::filesystem::path& target);
};

}  // namespace platform
