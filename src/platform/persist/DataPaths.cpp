/*
 * Picks the player's data folder and decides whether this process may write there. The folder
 * comes from an explicit setting, then the environment, then a fixed fallback. Claiming it takes
 * the folder lock and records the outcome in one shared state, which later write checks read
 * without trying the lock again. Setting another folder does not move the claim: until the next
 * claim, checks still judge paths against the folder claimed before.
 */
#include "platform/persist/DataPaths.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/persist/DataFolderLock.h"

namespace platform {
namespace {

struct DataPathsState {
  std::optional<std::filesystem::path> folder;
  /// The folder claimed, as given and as an absolute path without `.`, `..` or links.
  std::optional<std::filesystem::path> claimed;
  std::filesystem::path claimedCanonical;
  std::optional<DataFolderLock> lock;
  bool readOnly = false;
};

DataPathsState& SharedState() {
  static DataPathsState state;
  return state;
}

std::filesystem::path Canonical(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return path.lexically_normal();
  // Links are resolved in the part that exists and the rest is kept, so a file not yet created can
  // still be compared.
  std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, error);
  return error ? absolute.lexically_normal() : canonical;
}

// Compares whole path components: with folder /a/data, /a/data2/x gives ../data2/x and is outside,
// while /a/data itself gives . and is inside. An empty result, when no relative path exists,
// counts as outside.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const std::filesystem::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

void ReportRefusal(const std::filesystem::path& folder, const DataFolderLock& lock) {
  if (lock.GetState() == DataFolderLock::State::IN_USE) {
    const std::string holder =
        lock.HolderPid() > 0 ? " (process " + std::to_string(lock.HolderPid()) + ")" : "";
    Log::Warning(
        "Data folder '{}' is in use by another Linkspire process{}; this run will not save "
        "anything (preferences, shop, analytics)",
        folder.string(), holder);
  } else {
    Log::Warning(
        "Data folder '{}' cannot be used ({}); this run will not save anything (preferences, "
        "shop, analytics)",
        folder.string(), lock.Problem());
  }
}

}  // namespace

void DataPaths::SetDataDir(const std::filesystem::path& path) {
  SharedState().folder = path;
}

std::filesystem::path DataPaths::DataDir() {
  if (SharedState().folder) return *SharedState().folder;
  const char* fromEnvironment = std::getenv("LINKSPIRE_DATA_DIR");
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  return "data";
}

std::filesystem::path DataPaths::File(const std::filesystem::path& name) {
  return DataDir() / name;
}

void DataPaths::Reset() {
  SharedState() = DataPathsState{};
}

bool DataPaths::ClaimDataDir() {
  DataPathsState& state = SharedState();
  const std::filesystem::path folder = DataDir();
  if (state.claimed && *state.claimed == folder) return !state.readOnly;
  // The old lock goes first: locks conflict even within one process, so claiming data and then
  // ./data would otherwise find the folder in use.
  state.lock.reset();
  state.claimed = folder;
  state.lock.emplace(DataFolderLock::Take(folder));
  state.claimedCanonical = Canonical(folder);
  state.readOnly = !state.lock->Held();
  if (state.readOnly) {
    // Reported before the reset, because the message takes the holder's pid or the problem from
    // the lock.
    ReportRefusal(folder, *state.lock);
    state.lock.reset();
  } else if (!state.lock->Problem().empty()) {
    Log::Warning("Data folder '{}': {}; a second game process would not be kept out of it",
                 folder.string(), state.lock->Problem());
  }
  return !state.readOnly;
}

bool DataPaths::Writable() {
  return !SharedState().readOnly;
}

bool DataPaths::MayWrite(const std::filesystem::path& path) {
  const DataPathsState& state = SharedState();
  if (!state.readOnly) return true;
  return !IsInside(Canonical(path), state.claimedCanonical);
}

}  // namespace platform
