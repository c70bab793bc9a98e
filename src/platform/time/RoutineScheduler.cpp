/// @file Starting, resuming and stopping routines.
#include "platform/time/RoutineScheduler.h"

#include "platform/log/Log.h"
#include "platform/time/RoutineState.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

// Drives started coroutines through one owned list of shared states. Start runs a routine up to
// its first wait; the awaiter then calls Suspend, which records the wait, and a later pass checks
// IsDue and calls Resume. Stopping only sets a flag: root frames are destroyed in Collect, which
// the m_Busy count holds back while a start or a pass is on the stack. Waits and passes draw
// stamps from one counter, which is how a pass recognises waits begun during it. Handles hold weak
// references, so an expired one reads as not running.
bool RoutineHandle::IsRunning() const {
  const std::shared_ptr<RoutineState> state = m_State.lock();
  return state && state->IsRunning();
}

// Scopes nest: a Start made by a routine inside a pass raises the count to 2, so the inner scope's
// Collect returns early and the pass's own scope destroys the frames.
class RoutineScheduler::BusyScope {
 public:
  explicit BusyScope(RoutineScheduler& scheduler) : m_Scheduler(scheduler) { ++m_Scheduler.m_Busy; }
  ~BusyScope() {
    --m_Scheduler.m_Busy;
    m_Scheduler.Collect();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  RoutineScheduler& m_Scheduler;
};

RoutineScheduler::~RoutineScheduler() {
  for (const auto& routine : m_Routines) routine->m_Stopped = true;
  // With the count at 0, Collect cannot return early and leave frames undestroyed.
  m_Busy = 0;
  Collect();
}

RoutineScheduler& RoutineScheduler::Main() {
  static RoutineScheduler scheduler;
  return scheduler;
}

RoutineHandle RoutineScheduler::Start(OwnerId owner, Routine routine) {
  if (!routine) {
    Log::Warning("A routine without a body was started for owner {}; nothing runs", owner);
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  const Routine::Handle root = routine.Release();
  // Must be set before the first resume, because the awaiters reach the scheduler through the
  // promise's state.
  root.promise().m_State = state.get();
  state->m_Scheduler = this;
  state->m_Owner = owner;
  state->m_Root = root;
  state->m_ResumePoint = root;
  // Listed before it runs, so a StopAll or RunningCount called from the routine's own body already
  // finds it.
  m_Routines.push_back(state);
  {
    BusyScope busy(*this);
    Resume(*state);
  }
  // A routine that ended in its first run may already be collected; the local pointer kept its
  // state alive, and the returned handle reads as not running.
  return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  const std::shared_ptr<RoutineState> state = handle.m_State.lock();
  // Handles that are empty, expired or from another scheduler are ignored.
  if (!state || state->m_Scheduler != this) return;
  state->m_Stopped = true;
  Collect();
}

void RoutineScheduler::StopAll(OwnerId owner) {
  for (const auto& routine : m_Routines) {
    if (routine->m_Owner == owner) routine->m_Stopped = true;
  }
  Collect();
}

void RoutineScheduler::Clear() {
  for (const auto& routine : m_Routines) routine->m_Stopped = true;
  Collect();
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(m_Routines.begin(), m_Routines.end(),
                    [](const auto& routine) { return routine->IsRunning(); }));
}

std::size_t RoutineScheduler::RunningCount(OwnerId owner) const {
  return static_cast<std::size_t>(std::count_if(
      m_Routines.begin(), m_Routines.end(),
      [owner](const auto& routine) { return routine->m_Owner == owner && routine->IsRunning(); }));
}

void RoutineScheduler::ResumeAfterFixedStep() {
  RunPass(Pass::AFTER_FIXED_STEP);
}
void RoutineScheduler::ResumeAfterUpdate() {
  RunPass(Pass::AFTER_UPDATE);
}
void RoutineScheduler::ResumeEndOfFrame() {
  RunPass(Pass::END_OF_FRAME);
}

void RoutineScheduler::Suspend(RoutineState& routine, RoutineWait&& wait,
                               std::coroutine_handle<> at) {
  // `at` may be a child's coroutine, so the next resume continues there and not at the root.
  routine.m_ResumePoint = at;
  routine.m_Waiting = true;
  routine.m_Kind = wait.m_Kind;
  routine.m_Frame = Time::frameCount;
  // A wait stamped 7 is skipped by the running pass stamped 5 and can be served by a later one
  // stamped 8.
  routine.m_Stamp = m_NextStamp++;
  routine.m_Predicate = std::move(wait.m_Predicate);

  float seconds = wait.m_Seconds;
  const bool timed =
      wait.m_Kind == RoutineWait::Kind::GAME_TIME || wait.m_Kind == RoutineWait::Kind::REAL_TIME;
  // The negated test catches NaN as well as negative seconds.
  if (timed && !(seconds >= 0.0f)) {
    Log::Warning("Routine of owner {} waits {} s; it waits until the next frame instead",
                 routine.m_Owner, seconds);
    seconds = 0.0f;
  }
  if (wait.m_Kind == RoutineWait::Kind::GAME_TIME) routine.m_Due = Time::timeAsDouble + seconds;
  if (wait.m_Kind == RoutineWait::Kind::REAL_TIME) {
    routine.m_Due = Time::unscaledTimeAsDouble + seconds;
  }
  if (wait.m_Kind == RoutineWait::Kind::UNTIL && !routine.m_Predicate) {
    Log::Warning("Routine of owner {} waits Until an empty condition; it counts as true",
                 routine.m_Owner);
    // Calling an empty std::function throws, which PredicateHolds would turn into a stopped
    // routine.
    routine.m_Predicate = [] { return true; };
  }
}

void RoutineScheduler::RunPass(Pass pass) {
  BusyScope busy(*this);
  const std::uint64_t passStamp = m_NextStamp++;
  // Routines started during the pass are appended and never due in it, so the count is fixed;
  // nothing is removed before the pass ends.
  const std::size_t count = m_Routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The copied pointer stays valid when a resumed routine starts another and push_back moves the
    // list's storage.
    const std::shared_ptr<RoutineState> routine = m_Routines[i];
    if (IsDue(*routine, pass, passStamp)) Resume(*routine);
  }
}

bool RoutineScheduler::IsDue(RoutineState& routine, Pass pass, std::uint64_t passStamp) const {
  if (!routine.IsRunning() || !routine.m_Waiting || routine.m_Stamp >= passStamp) return false;
  // A NextFrame begun in a fixed step of frame 10 is passed over by frame 10's after-Update pass
  // and resumes in frame 11. Until skips this test and may end in the same frame.
  const bool laterFrame = Time::frameCount > routine.m_Frame;
  switch (routine.m_Kind) {
    case RoutineWait::Kind::FIXED_STEP:
      return pass == Pass::AFTER_FIXED_STEP;
    case RoutineWait::Kind::END_OF_FRAME:
      return pass == Pass::END_OF_FRAME;
    case RoutineWait::Kind::NEXT_FRAME:
      return pass == Pass::AFTER_UPDATE && laterFrame;
    case RoutineWait::Kind::GAME_TIME:
      return pass == Pass::AFTER_UPDATE && laterFrame &&
             Time::timeAsDouble + Time::c_DueTolerance >= routine.m_Due;
    case RoutineWait::Kind::REAL_TIME:
      return pass == Pass::AFTER_UPDATE && laterFrame &&
             Time::unscaledTimeAsDouble + Time::c_DueTolerance >= routine.m_Due;
    case RoutineWait::Kind::UNTIL:
      return pass == Pass::AFTER_UPDATE && PredicateHolds(routine);
  }
  return false;
}

// A throwing condition ends the routine instead of the pass; its frame goes when the pass's
// BusyScope closes.
bool RoutineScheduler::PredicateHolds(RoutineState& routine) const {
  try {
    return routine.m_Predicate();
  } catch (...) {
    routine.LogCurrentException("in its Until condition");
    routine.m_Stopped = true;
    return false;
  }
}

void RoutineScheduler::Resume(RoutineState& routine) {
  // The old wait is cleared before resume(), because the coroutine may reach its next wait inside
  // that call; clearing afterwards would erase what Suspend had just recorded.
  routine.m_Waiting = false;
  routine.m_Predicate = nullptr;
  routine.m_ResumePoint.resume();
  if (routine.m_Root.done()) routine.m_Finished = true;
}

void RoutineScheduler::Collect() {
  if (m_Busy > 0) return;
  // A destructor that calls Stop re-enters Collect, which now returns at once; the loop picks up
  // the newly stopped routine on its next round.
  ++m_Busy;
  // Destroying a frame runs its locals' destructors, which may stop further routines; repeat
  // until nothing is left to destroy.
  while (true) {
    std::vector<std::shared_ptr<RoutineState>> ended;
    // The stable partition keeps the survivors in start order, which is the order passes resume
    // them in. Ended states leave the list before any frame is destroyed, so destructors may start
    // or stop routines without disturbing an iteration over it.
    const auto firstEnded =
        std::stable_partition(m_Routines.begin(), m_Routines.end(),
                              [](const auto& routine) { return routine->IsRunning(); });
    ended.assign(std::make_move_iterator(firstEnded), std::make_move_iterator(m_Routines.end()));
    m_Routines.erase(firstEnded, m_Routines.end());
    if (ended.empty()) break;
    for (const auto& routine : ended) {
      routine->m_Predicate = nullptr;
      if (std::coroutine_handle<> root = std::exchange(routine->m_Root, {})) root.destroy();
    }
  }
  --m_Busy;
}

}  // namespace platform
