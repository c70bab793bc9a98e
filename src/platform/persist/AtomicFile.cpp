#include "platform/persist/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/log/Log.h"

namespace platform {
namespace {

std::string ErrnoText() {
  return std::strerror(errno);
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path result = path;
  result += std::string(suffix);
  return result;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Closes on every path out, so an early return never leaks a descriptor.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : m_Fd(fd) {}
  ~FileDescriptor() {
    if (m_Fd >= 0) ::close(m_Fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return m_Fd; }
  bool Valid() const { return m_Fd >= 0; }
  // Reports the close itself: on some file systems a failed write only shows up here.
  bool Close() {
    const int fd = m_Fd;
    m_Fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_Fd;
};

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Writes and syncs a fresh file; the caller renames it into place.
bool WriteSynced(const std::filesystem::path& path, std::string_view contents) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!file.Valid()) {
    Log::Error("Cannot create '{}': {}", path.string(), ErrnoText());
    return false;
  }
  if (!WriteAll(file.Get(), contents)) {
    Log::Error("Cannot write '{}': {}", path.string(), ErrnoText());
    return false;
  }
  if (::fsync(file.Get()) != 0) {
    Log::Error("Cannot sync '{}': {}", path.string(), ErrnoText());
    return false;
  }
  if (!file.Close()) {
    Log::Error("Cannot close '{}': {}", path.string(), ErrnoText());
    return false;
  }
  return true;
}

// Some file systems refuse to sync a folder; the rename has happened by then, so only a real
// I/O error counts as a failure.
bool SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.Valid()) {
    Log::Error("Cannot open folder '{}' to sync it: {}", folder.string(), ErrnoText());
    return false;
  }
  if (::fsync(dir.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
    Log::Error("Cannot sync folder '{}': {}", folder.string(), ErrnoText());
    return false;
  }
  return true;
}

bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  Log::Error("Cannot rename '{}' to '{}': {}", from.string(), to.string(), ErrnoText());
  return false;
}

// The backup is made as a second name for the current file (a hard link), so the target never
// goes missing; file systems without hard links get a copy instead. Either way it lands under
// its final name by rename, so a crash leaves the old backup or the new one.
bool KeepBackup(const std::filesystem::path& path) {
  if (::access(path.c_str(), F_OK) != 0) return true;  // Nothing to keep yet.
  const std::filesystem::path backup = AtomicFile::BackupPath(path);
  const std::filesystem::path staged = AtomicFile::TempPath(backup);
  ::unlink(staged.c_str());
  if (::link(path.c_str(), staged.c_str()) != 0) {
    const std::optional<std::string> previous = AtomicFile::Read(path);
    if (!previous || !WriteSynced(staged, *previous)) {
      Log::Error("Cannot keep a backup of '{}'", path.string());
      ::unlink(staged.c_str());
      return false;
    }
  }
  if (!RenameFile(staged, backup)) {
    ::unlink(staged.c_str());
    return false;
  }
  return true;
}

bool EnsureFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) return true;
  Log::Error("Cannot create folder '{}': {}", folder.string(), error.message());
  return false;
}

}  // namespace

std::filesystem::path AtomicFile::TempPath(const std::filesystem::path& path) {
  return WithSuffix(path, ".tmp");
}

std::filesystem::path AtomicFile::BackupPath(const std::filesystem::path& path) {
  return WithSuffix(path, ".bak");
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view contents,
                       bool keepBackup) {
  const std::filesystem::path folder = FolderOf(path);
  if (!EnsureFolder(folder)) return false;
  const std::filesystem::path temp = TempPath(path);
  const bool written =
      WriteSynced(temp, contents) && (!keepBackup || KeepBackup(path)) && RenameFile(temp, path);
  if (!written) {
    ::unlink(temp.c_str());
    Log::Error("'{}' was not saved; the previous file is unchanged", path.string());
    return false;
  }
  return SyncFolder(folder);
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.Valid()) {
    if (errno != ENOENT) Log::Error("Cannot open '{}': {}", path.string(), ErrnoText());
    return std::nullopt;
  }
  std::string contents;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      Log::Error("Cannot read '{}': {}", path.string(), ErrnoText());
      return std::nullopt;
    }
    contents.append(buffer, static_cast<size_t>(got));
  }
  return contents;
}

}  // namespace platform
