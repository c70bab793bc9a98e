/// @file MissionTracker: reports, and those waiting for the board.
#include "packages/meta/missions/MissionTracker.h"

#include "packages/meta/missions/MissionViewModel.h"
#include "packages/pattern/FabricFacade.h"
#include "platform/log/Log.h"

#include <deque>
#include <string>
#include <utility>

namespace Korvan::Meta::Missions {

namespace {
// Passes play events to the mission board and queues them while it is not ready. The queue is one
// static list shared by the static methods, so it does not depend on the life of a board. Report
// and Flush both go through ReadyBoard, which looks the board up afresh on each call instead of
// keeping a pointer.
std::deque<std::pair<std::string, float>>& Waiting() {
  static std::deque<std::pair<std::string, float>> waiting;
  return waiting;
}

MissionViewModel* ReadyBoard() {
  MissionViewModel* board = Pattern::FabricFacade::Retailer().GetViewModel<MissionViewModel>();
  return board != nullptr && board->IsReady() && !board->IsDisposed() ? board : nullptr;
}
}  // namespace

void MissionTracker::Report(std::string_view eventId, float amount) {
  if (MissionViewModel* board = ReadyBoard()) {
    // Older reports go first, so this one cannot overtake them.
    Flush();
    board->Track(eventId, amount);
    return;
  }
  auto& waiting = Waiting();
  if (static_cast<int>(waiting.size()) >= c_MaxWaiting) {
    platform::Log::Warning("Missions: more than {} reports wait for the board; the oldest ('{}') is dropped",
                           c_MaxWaiting, waiting.front().first);
    waiting.pop_front();
  }
  waiting.emplace_back(std::string(eventId), amount);
}

void MissionTracker::Flush() {
  MissionViewModel* board = ReadyBoard();
  if (board == nullptr) return;
  auto& waiting = Waiting();
  while (!waiting.empty()) {
    // Taken out before it is applied: Track raises signals, and a listener that reports again
    // re-enters Flush, which must not meet this entry a second time.
    const auto [eventId, amount] = std::move(waiting.front());
    waiting.pop_front();
    board->Track(eventId, amount);
  }
}

int MissionTracker::WaitingCount() { return static_cast<int>(Waiting().size()); }

void MissionTracker::Reset() { Waiting().clear(); }

}  // namespace Korvan::Meta::Missions
