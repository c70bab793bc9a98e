/// @file The advisory lock that keeps two game processes from writing one data folder.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// An exclusive advisory lock (flock) on `<folder>/.lock`, held while the object lives. Taking
/// it never waits. The lock belongs to the open file, not to the process: two locks taken on one
/// folder within one process conflict just as two processes do. The holder writes its process id
/// into the lock file, so the one turned away can name it. The file itself is never removed
/// (removing it would let a third process lock a new file while the second still holds the old).
/// Where there is no flock (the web build) every Take succeeds: there is only one process.
class DataFolderLock {
 public:
  static constexpr const char* c_FileName = ".lock";

  enum class State {
    /// This object holds the lock.
    HELD,
    /// Another holder has it.
    IN_USE,
    /// The lock file could not be made or opened: the folder is missing and cannot be created,
    /// is a file, or is not writable. `Problem()` says which.
    FAILED,
  };

  /// Tries once to lock `folder`, creating the folder if it is missing.
  static DataFolderLock Take(const std::filesystem::path& folder);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  State GetState() const { return m_State; }
  bool Held() const { return m_State == State::HELD; }
  /// IN_USE: the process id the holder wrote, or 0 when it cannot be read. HELD: this process.
  int HolderPid() const { return m_HolderPid; }
  /// FAILED: what went wrong, in words.
  const std::string& Problem() const { return m_Problem; }
  /// Gives the lock up early (it is also given up on destruction and when the process ends).
  void Release();

 private:
  DataFolderLock() = default;

  State m_State = State::FAILED;
  int m_Fd = -1;
  int m_HolderPid = 0;
  std::string m_Problem;
};

}  // namespace platform
