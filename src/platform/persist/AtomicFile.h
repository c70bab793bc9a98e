/// @file Whole-file writes that a crash or power loss can never leave half done.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Writes and reads a file as one unit. A write goes to `<name>.tmp` in the same folder, is
/// synced, and only then renamed over the target, so the target holds either the old or the new
/// contents, never a mix, and is never missing. With a backup, the previous contents stay in
/// `<name>.bak`.
class AtomicFile {
 public:
  /// Replaces `path` with `contents`; creates missing parent folders. On failure logs an error,
  /// removes the temp file and leaves the old target (and its backup) as they were.
  static bool Write(const std::filesystem::path& path, std::string_view contents,
                    bool keepBackup = true);
  /// The whole file, or nullopt when it is missing (silently) or cannot be read (logged).
  static std::optional<std::string> Read(const std::filesystem::path& path);

  static std::filesystem::path TempPath(const std::filesystem::path& path);
  static std::filesystem::path BackupPath(const std::filesystem::path& path);
};

}  // namespace platform
