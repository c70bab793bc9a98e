#include "platform/persist/DataFolderLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>
#include <utility>

#if __has_include(<sys/file.h>) && !defined(__EMSCRIPTEN__)
#include <sys/file.h>
#define LINKSPIRE_HAS_FLOCK 1
#else
#define LINKSPIRE_HAS_FLOCK 0
#endif

namespace platform {
namespace {

std::string LockErrorText(int error) {
  return std::strerror(error);
}

#if LINKSPIRE_HAS_FLOCK
// The process id the holder wrote; 0 when the file holds none.
int ReadHolderPid(int fd) {
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  if (got <= 0) return 0;
  int pid = 0;
  const auto [end, error] = std::from_chars(text, text + got, pid);
  return error == std::errc() && end != text && pid > 0 ? pid : 0;
}

// Best effort: the pid only improves the other process's message.
void WriteHolderPid(int fd) {
  const std::string text = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0) return;
  [[maybe_unused]] const ssize_t written = ::pwrite(fd, text.data(), text.size(), 0);
}
#endif

}  // namespace

DataFolderLock DataFolderLock::Take(const std::filesystem::path& folder) {
  DataFolderLock lock;
#if !LINKSPIRE_HAS_FLOCK
  // One process per browser tab's storage: nobody to share the folder with.
  lock.m_State = State::HELD;
  lock.m_HolderPid = static_cast<int>(::getpid());
  (void)folder;
  return lock;
#else
  std::error_code error;
  const auto status = std::filesystem::status(folder, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
    lock.m_Problem = "it is not a folder";
    return lock;
  }
  std::filesystem::create_directories(folder, error);
  if (error) {
    lock.m_Problem = "it cannot be created: " + error.message();
    return lock;
  }
  if (::access(folder.c_str(), W_OK) != 0) {
    lock.m_Problem = "it is not writable: " + LockErrorText(errno);
    return lock;
  }
  const std::filesystem::path file = folder / c_FileName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    lock.m_Problem = "its lock file '" + file.string() + "' cannot be opened: " + LockErrorText(errno);
    return lock;
  }
  int result = 0;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0 && errno == EWOULDBLOCK) {
    lock.m_State = State::IN_USE;
    lock.m_HolderPid = ReadHolderPid(fd);
    ::close(fd);
    return lock;
  }
  if (result != 0) {
    // A file system without locks (some network mounts): refusing would mean never saving, so
    // the folder is used unguarded and the caller says so.
    lock.m_Problem = "it cannot be locked: " + LockErrorText(errno);
  }
  lock.m_State = State::HELD;
  lock.m_Fd = fd;
  lock.m_HolderPid = static_cast<int>(::getpid());
  WriteHolderPid(fd);
  return lock;
#endif
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : m_State(other.m_State),
      m_Fd(std::exchange(other.m_Fd, -1)),
      m_HolderPid(other.m_HolderPid),
      m_Problem(std::move(other.m_Problem)) {
  other.m_State = State::FAILED;
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    m_State = std::exchange(other.m_State, State::FAILED);
    m_Fd = std::exchange(other.m_Fd, -1);
    m_HolderPid = other.m_HolderPid;
    m_Problem = std::move(other.m_Problem);
  }
  return *this;
}

DataFolderLock::~DataFolderLock() {
  Release();
}

void DataFolderLock::Release() {
  // Closing the only descriptor of the open file drops the lock.
  if (m_Fd >= 0) ::close(m_Fd);
  m_Fd = -1;
  if (m_State == State::HELD) {
    m_State = State::FAILED;
    m_Problem = "the lock was given up";
  }
}

}  // namespace platform
