#include "platform/persist/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/log/Log.h"
#include "platform/persist/DataPaths.h"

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

// A name left by a crashed process whose pid (and counter) this process happens to have again
// is skipped, never truncated: a fresh name is only ever created, with O_EXCL.
constexpr int c_TempNameAttempts = 16;

// Creates a temp file of `target` under a name no one else uses; `temp` gets its name, which
// the caller removes on failure. An invalid descriptor (logged) when no file could be created.
int CreateTemp(const std::filesystem::path& target, std::filesystem::path& temp) {
  for (int attempt = 0; attempt < c_TempNameAttempts; ++attempt) {
    const std::filesystem::path candidate = AtomicFile::TempPath(target);
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      temp = candidate;
      return fd;
    }
    if (errno != EEXIST) {
      Log::Error("Cannot create '{}': {}", candidate.string(), ErrnoText());
      return -1;
    }
  }
  Log::Error("Cannot create a temp file for '{}': every name tried exists", target.string());
  return -1;
}

// Writes and syncs a fresh temp file of `target`; the caller renames `temp` into place.
bool WriteSynced(const std::filesystem::path& target, std::string_view contents,
                 std::filesystem::path& temp) {
  FileDescriptor file(CreateTemp(target, temp));
  if (!file.Valid()) return false;
  if (!WriteAll(file.Get(), contents)) {
    Log::Error("Cannot write '{}': {}", temp.string(), ErrnoText());
    return false;
  }
  if (::fsync(file.Get()) != 0) {
    Log::Error("Cannot sync '{}': {}", temp.string(), ErrnoText());
    return false;
  }
  if (!file.Close()) {
    Log::Error("Cannot close '{}': {}", temp.string(), ErrnoText());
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

// A second name for `path` under a fresh temp name of `backup`; empty when no link was made.
std::filesystem::path LinkTemp(const std::filesystem::path& path,
                               const std::filesystem::path& backup) {
  for (int attempt = 0; attempt < c_TempNameAttempts; ++attempt) {
    const std::filesystem::path candidate = AtomicFile::TempPath(backup);
    if (::link(path.c_str(), candidate.c_str()) == 0) return candidate;
    if (errno != EEXIST) return {};
  }
  return {};
}

// The backup is made as a second name for the current file (a hard link), so the target never
// goes missing; file systems without hard links get a copy instead. Either way it lands under
// its final name by rename, so a crash leaves the old backup or the new one.
bool KeepBackup(const std::filesystem::path& path) {
  if (::access(path.c_str(), F_OK) != 0) return true;  // Nothing to keep yet.
  const std::filesystem::path backup = AtomicFile::BackupPath(path);
  std::filesystem::path staged = LinkTemp(path, backup);
  if (staged.empty()) {
    const std::optional<std::string> previous = AtomicFile::Read(path);
    if (!previous || !WriteSynced(backup, *previous, staged)) {
      Log::Error("Cannot keep a backup of '{}'", path.string());
      if (!staged.empty()) ::unlink(staged.c_str());
      return false;
    }
  }
  const bool renamed = RenameFile(staged, backup);
  // When the backup already is this very file (a second name for it, left by a write that
  // failed after this step, or made by another process a moment ago), rename does nothing and
  // reports success, leaving the staged name behind; it is ours alone, so it goes either way.
  ::unlink(staged.c_str());
  return renamed;
}

bool EnsureFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) return true;
  Log::Error("Cannot create folder '{}': {}", folder.string(), error.message());
  return false;
}

// "<digits>" as a positive number; nullopt for anything else.
std::optional<long> Number(std::string_view text) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

bool ProcessIsGone(long pid) {
  if (pid == static_cast<long>(::getpid())) return false;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool OlderThan(const std::filesystem::path& path, std::filesystem::file_time_type::duration age) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(path, error);
  return !error && std::filesystem::file_time_type::clock::now() - written > age;
}

void RemoveLeftover(const std::filesystem::path& temp, bool wholeTree) {
  std::error_code error;
  if (wholeTree) {
    std::filesystem::remove_all(temp, error);
  } else {
    std::filesystem::remove(temp, error);
  }
  if (error) {
    Log::Warning("Cannot remove '{}' left by an interrupted save: {}", temp.string(),
                 error.message());
  } else {
    Log::Info("Removed '{}' left by an interrupted save", temp.string());
  }
}

}  // namespace

std::filesystem::path AtomicFile::TempPath(const std::filesystem::path& path) {
  static std::atomic<unsigned long> writes{0};
  return WithSuffix(path, ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++writes));
}

std::filesystem::path AtomicFile::BackupPath(const std::filesystem::path& path) {
  return WithSuffix(path, ".bak");
}

std::optional<long> AtomicFile::TempWriterPid(const std::filesystem::path& target,
                                              const std::filesystem::path& candidate) {
  const std::string prefix = target.filename().string() + ".tmp.";
  const std::string name = candidate.filename().string();
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
    return std::nullopt;
  }
  const std::string_view rest = std::string_view(name).substr(prefix.size());
  const size_t dot = rest.find('.');
  if (dot == std::string_view::npos || !Number(rest.substr(dot + 1))) return std::nullopt;
  return Number(rest.substr(0, dot));
}

void AtomicFile::RemoveStaleTemps(const std::filesystem::path& target) {
  if (!DataPaths::MayWrite(target)) return;
  std::error_code error;
  // The one fixed name earlier versions of the game wrote through.
  const std::filesystem::path legacy = WithSuffix(target, ".tmp");
  if (std::filesystem::exists(std::filesystem::symlink_status(legacy, error))) {
    RemoveLeftover(legacy, true);
  }
  std::vector<std::filesystem::path> stale;
  std::filesystem::directory_iterator entries(FolderOf(target), error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::filesystem::path& candidate = entries->path();
    const std::optional<long> pid = TempWriterPid(target, candidate);
    if (!pid) continue;
    const auto status = entries->symlink_status(error);
    if (error) break;
    // Only files this writer makes: a folder of that name is not ours to remove.
    if (!std::filesystem::is_regular_file(status) && !std::filesystem::is_symlink(status)) {
      continue;
    }
    if (ProcessIsGone(*pid) || OlderThan(candidate, c_StaleTempAge)) stale.push_back(candidate);
  }
  for (const std::filesystem::path& temp : stale) RemoveLeftover(temp, false);
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view contents,
                       bool keepBackup) {
  if (!DataPaths::MayWrite(path)) {
    Log::Info("'{}' was not saved: this run does not write the data folder", path.string());
    return false;
  }
  const std::filesystem::path folder = FolderOf(path);
  if (!EnsureFolder(folder)) return false;
  std::filesystem::path temp;
  const bool written = WriteSynced(path, contents, temp) && (!keepBackup || KeepBackup(path)) &&
                       RenameFile(temp, path);
  if (!written) {
    // Only a file this call created: another writer's temp is never touched.
    if (!temp.empty()) ::unlink(temp.c_str());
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
