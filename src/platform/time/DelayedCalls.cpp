/// @file The delayed-call queue and its order of calls.
#include "platform/time/DelayedCalls.h"

#include "platform/log/Log.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace platform {

/// One pending call.
struct DelayedCallEntry {
  OwnerId m_Owner = c_NoOwner;
  TimeMode m_Mode = TimeMode::GAME;
  // Absolute time on the clock m_Mode selects, not a remaining delay.
  double m_Due = 0.0;
  // Frame in which the call was made; it can only run in a later one.
  std::int64_t m_Frame = 0;
  std::function<void()> m_Function;
  // Set both when the call is taken to run and when it is cancelled; Compact later removes the
  // entry.
  bool m_Done = false;

  bool IsPending() const { return !m_Done; }
};

namespace {

double Now(TimeMode mode) {
  return mode == TimeMode::GAME ? Time::timeAsDouble : Time::unscaledTimeAsDouble;
}

void RunGuarded(DelayedCallEntry& call) {
  // Moving the function out releases its captures when this returns, even though the entry itself
  // stays in the queue until Compact.
  std::function<void()> function = std::exchange(call.m_Function, {});
  try {
    function();
  } catch (const std::exception& error) {
    Log::Error("Delayed call of owner {} failed with an exception: {}", call.m_Owner, error.what());
  } catch (...) {
    Log::Error("Delayed call of owner {} failed with an exception (not a std::exception)",
               call.m_Owner);
  }
}

}  // namespace

bool DelayedCallHandle::IsPending() const {
  const std::shared_ptr<DelayedCallEntry> entry = m_Entry.lock();
  return entry && entry->IsPending();
}

DelayedCalls::~DelayedCalls() {
  // Compact returns early while this flag is set, so Clear would leave the functions unreleased.
  m_Updating = false;
  Clear();
}

DelayedCalls& DelayedCalls::Main() {
  static DelayedCalls calls;
  return calls;
}

DelayedCallHandle DelayedCalls::After(OwnerId owner, float seconds, std::function<void()> fn,
                                      TimeMode mode) {
  if (!fn) {
    Log::Warning("Delayed call of owner {} has no function; nothing is scheduled", owner);
    return {};
  }
  // Written as a negation so that NaN, for which every comparison is false, also lands here along
  // with negative delays.
  if (!(seconds >= 0.0f)) {
    Log::Warning("Delayed call of owner {} waits {} s; it runs next frame instead", owner, seconds);
    seconds = 0.0f;
  }
  auto entry = std::make_shared<DelayedCallEntry>();
  entry->m_Owner = owner;
  entry->m_Mode = mode;
  entry->m_Due = Now(mode) + seconds;
  entry->m_Frame = Time::frameCount;
  entry->m_Function = std::move(fn);
  m_Calls.push_back(entry);
  return DelayedCallHandle(entry);
}

void DelayedCalls::Cancel(const DelayedCallHandle& handle) {
  const std::shared_ptr<DelayedCallEntry> entry = handle.m_Entry.lock();
  if (!entry || entry->m_Done) return;
  // Only this queue holds the entry, so a live handle's entry is ours or another queue's.
  if (std::find(m_Calls.begin(), m_Calls.end(), entry) == m_Calls.end()) return;
  entry->m_Done = true;
  // During Update this does nothing; the entry stays marked and is removed by the Compact at the
  // end of Update.
  Compact();
}

void DelayedCalls::CancelAll(OwnerId owner) {
  for (const auto& call : m_Calls) {
    if (call->m_Owner == owner) call->m_Done = true;
  }
  Compact();
}

void DelayedCalls::Clear() {
  for (const auto& call : m_Calls) call->m_Done = true;
  Compact();
}

// Collects the due calls first and runs them from that separate list, so a function may call After
// and grow m_Calls without disturbing the loop. A nested Update from inside a call returns at
// once.
void DelayedCalls::Update() {
  if (m_Updating) return;
  m_Updating = true;
  struct DueCall {
    double m_Overdue;
    std::shared_ptr<DelayedCallEntry> m_Call;
  };
  std::vector<DueCall> due;
  for (const auto& call : m_Calls) {
    const double overdue = Now(call->m_Mode) - call->m_Due;
    // A 0 s call made in frame 10 fails the frame test there and runs in frame 11. The tolerance
    // keeps rounding in the clock sums from pushing a call one frame later.
    const bool isDue = Time::frameCount > call->m_Frame && overdue + Time::c_DueTolerance >= 0.0;
    if (call->IsPending() && isDue) due.push_back({overdue, call});
  }
  // A call overdue by 0.03 s runs before one overdue by 0.01 s. Comparing overdue time rather than
  // due time lets calls on the two clocks share one order. Ties keep creation order because
  // m_Calls is itself kept in that order.
  std::stable_sort(due.begin(), due.end(),
                   [](const DueCall& a, const DueCall& b) { return a.m_Overdue > b.m_Overdue; });
  for (DueCall& entry : due) {
    // An earlier call may have cancelled this one.
    if (!entry.m_Call->IsPending()) continue;
    // Marked before it runs, so from inside the function its own handle is no longer pending and
    // cancelling it has no effect.
    entry.m_Call->m_Done = true;
    RunGuarded(*entry.m_Call);
  }
  m_Updating = false;
  Compact();
}

std::size_t DelayedCalls::PendingCount() const {
  return static_cast<std::size_t>(std::count_if(
      m_Calls.begin(), m_Calls.end(), [](const auto& call) { return call->IsPending(); }));
}

std::size_t DelayedCalls::PendingCount(OwnerId owner) const {
  return static_cast<std::size_t>(std::count_if(
      m_Calls.begin(), m_Calls.end(),
      [owner](const auto& call) { return call->m_Owner == owner && call->IsPending(); }));
}

void DelayedCalls::Compact() {
  // A Cancel made by a destructor during the loop below only marks its entry; the outer loop picks
  // it up on its next pass.
  if (m_Updating || m_Compacting) return;
  m_Compacting = true;
  // A dropped call's function may cancel further calls from its destructor; repeat until none.
  while (true) {
    std::vector<std::shared_ptr<DelayedCallEntry>> dropped;
    // Stable, because Update relies on m_Calls staying in creation order for its ties.
    const auto firstDropped = std::stable_partition(
        m_Calls.begin(), m_Calls.end(), [](const auto& call) { return call->IsPending(); });
    dropped.assign(std::make_move_iterator(firstDropped), std::make_move_iterator(m_Calls.end()));
    m_Calls.erase(firstDropped, m_Calls.end());
    if (dropped.empty()) break;
    // Releases the captures only after the entries have left m_Calls, so destructors that cancel
    // or schedule calls see a consistent queue.
    for (const auto& call : dropped) call->m_Function = nullptr;
  }
  m_Compacting = false;
}

}  // namespace platform
