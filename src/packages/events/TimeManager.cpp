/// @file TimeManager: counting days and sessions against a clock that may be set back.
#include "packages/events/TimeManager.h"

#include "platform/log/Log.h"
#include "platform/persist/Prefs.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Korvan::Events {

namespace {

// Timers are held weakly: the caller's pointer alone keeps one alive, and Tick clears out the dead
// entries.
struct TimeState {
  std::shared_ptr<const Clock> clock;
  std::vector<std::weak_ptr<Timer>> timers;
  std::optional<std::int64_t> pausedAt;
  platform::Signal<> sessionStarted;
};

TimeState& State() {
  static TimeState state;
  return state;
}

const SystemClock& DeviceClock() {
  static const SystemClock clock;
  return clock;
}

// Stays at the largest int instead of overflowing.
int PlusOne(int value) { return value < std::numeric_limits<int>::max() ? value + 1 : value; }

// The number has to fill the whole text: "12x" or an empty text is logged and treated as if no
// time had been seen.
std::optional<std::int64_t> ReadLatestTime() {
  if (!platform::Prefs::HasKey(TimeManager::c_LatestTimeKey)) return std::nullopt;
  const std::string text = platform::Prefs::GetString(TimeManager::c_LatestTimeKey);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    platform::Log::Warning("TimeManager: the latest time seen ('{}') does not read as a time; it is "
                           "forgotten",
                           text);
    return std::nullopt;
  }
  return value;
}

// Moves forward only, so a clock that was set back cannot lower the stored time. A stored text
// that does not read is replaced by `now`.
void RaiseLatestTime(std::int64_t now) {
  const std::optional<std::int64_t> latest = ReadLatestTime();
  if (!latest || now > *latest) platform::Prefs::SetString(TimeManager::c_LatestTimeKey, std::to_string(now));
}

// Writes all five keys together, counting the present session as the first of day 1.
void StartFresh(std::int64_t now, std::int64_t today) {
  platform::Prefs::SetInt(TimeManager::c_DayCountKey, 1);
  platform::Prefs::SetInt(TimeManager::c_DailySessionCountKey, 1);
  platform::Prefs::SetInt(TimeManager::c_SessionCountKey, 1);
  platform::Prefs::SetInt(TimeManager::c_LastDayKey, static_cast<int>(today));
  platform::Prefs::SetString(TimeManager::c_LatestTimeKey, std::to_string(now));
}

}  // namespace

void TimeManager::SetClock(std::shared_ptr<const Clock> clock) { State().clock = std::move(clock); }

const Clock& TimeManager::GetClock() {
  const TimeState& state = State();
  return state.clock != nullptr ? *state.clock : static_cast<const Clock&>(DeviceClock());
}

void TimeManager::StartSession() {
  const Clock& clock = GetClock();
  const std::int64_t now = clock.UtcNow();
  const std::int64_t today = clock.LocalDay(now);
  const int dayCount = platform::Prefs::GetInt(c_DayCountKey, 0);
  // A missing count is an ordinary first launch; a stored count below 1 is damaged and is logged
  // before the counts restart.
  if (!platform::Prefs::HasKey(c_DayCountKey) || dayCount < 1) {
    if (platform::Prefs::HasKey(c_DayCountKey)) {
      platform::Log::Warning("TimeManager: a day count of {} cannot be; counting starts again", dayCount);
    }
    StartFresh(now, today);
  } else {
    // Has to be read before RaiseLatestTime below, which may overwrite it with `now` and leave
    // nothing to compare against.
    const std::optional<std::int64_t> latest = ReadLatestTime();
    const int lastDay = platform::Prefs::GetInt(c_LastDayKey, static_cast<int>(today));
    const bool clockWentBack = latest.has_value() && now < *latest;
    // Every session counts here, even when the clock went back. A negative stored count is treated
    // as 0, so -3 becomes 1.
    platform::Prefs::SetInt(c_SessionCountKey, PlusOne(std::max(0, platform::Prefs::GetInt(c_SessionCountKey, 0))));
    // With last day 100, today 103 and a day count of 4, the count becomes 5, the daily sessions 1
    // and the last day 103: the skipped days add nothing.
    if (!clockWentBack && today > lastDay) {
      platform::Prefs::SetInt(c_DayCountKey, PlusOne(dayCount));
      platform::Prefs::SetInt(c_DailySessionCountKey, 1);
      platform::Prefs::SetInt(c_LastDayKey, static_cast<int>(today));
    } else {
      // Logged only when the clock is the reason a day is withheld. The session still counts
      // toward the current day.
      if (clockWentBack && today > lastDay) {
        platform::Log::Info("TimeManager: the clock reads earlier than a time already seen; no new day");
      }
      const int daily = std::max(0, platform::Prefs::GetInt(c_DailySessionCountKey, 0));
      platform::Prefs::SetInt(c_DailySessionCountKey, PlusOne(daily));
    }
    RaiseLatestTime(now);
  }
  // Raised last, so subscribers that read the counts see the new values.
  SessionStarted().Invoke();
}

void TimeManager::OnPause() {
  const std::int64_t now = GetClock().UtcNow();
  State().pausedAt = now;
  // Recording the time here as well means a clock set back while the app is away is noticed at the
  // next session.
  RaiseLatestTime(now);
}

void TimeManager::OnResume() {
  TimeState& state = State();
  // A resume without a pause before it starts nothing, so a resume right after launch does not
  // count a second session.
  if (!state.pausedAt) return;
  const std::int64_t away = GetClock().UtcNow() - *state.pausedAt;
  state.pausedAt.reset();
  // Exactly 1800 seconds away is enough. If the clock was set back meanwhile, `away` can be
  // negative and no session starts.
  if (away >= c_SessionBreakSeconds) StartSession();
}

// The counts read as at least 1 even before the first StartSession or when the stored value is
// damaged.
int TimeManager::DayCount() { return std::max(1, platform::Prefs::GetInt(c_DayCountKey, 1)); }

int TimeManager::DailySessionCount() {
  return std::max(1, platform::Prefs::GetInt(c_DailySessionCountKey, 1));
}

int TimeManager::SessionCount() { return std::max(1, platform::Prefs::GetInt(c_SessionCountKey, 1)); }

// Leaves the last day and the latest time alone, so a real later day still adds its own, and does
// not raise SessionStarted.
void TimeManager::NextDay() {
  platform::Prefs::SetInt(c_DayCountKey, PlusOne(DayCount()));
  platform::Prefs::SetInt(c_DailySessionCountKey, 1);
  platform::Prefs::SetInt(c_SessionCountKey, PlusOne(SessionCount()));
}

// The latest time is written here without a comparison, so after the clock was set ahead and put
// back, this lets days count again.
void TimeManager::ResetCounters() {
  for (const char* key : {c_DayCountKey, c_DailySessionCountKey, c_LastDayKey, c_SessionCountKey, c_LatestTimeKey}) {
    platform::Prefs::DeleteKey(key);
  }
  const Clock& clock = GetClock();
  const std::int64_t now = clock.UtcNow();
  StartFresh(now, clock.LocalDay(now));
}

void TimeManager::Tick(float unscaledDelta) {
  TimeState& state = State();
  // A timer's stop may start or drop other timers: walk a snapshot of the live ones.
  std::vector<std::shared_ptr<Timer>> live;
  // The strong pointers keep each timer alive until the loop ends, even if a callback drops the
  // last outside one. Timers created by a callback are not in the snapshot and wait for the next
  // Tick.
  live.reserve(state.timers.size());
  for (const std::weak_ptr<Timer>& timer : state.timers) {
    if (auto held = timer.lock()) live.push_back(std::move(held));
  }
  std::erase_if(state.timers, [](const std::weak_ptr<Timer>& timer) { return timer.expired(); });
  for (const std::shared_ptr<Timer>& timer : live) timer->Advance(unscaledDelta);
}

// The result must be kept: once the caller lets go of it, the timer is destroyed and never ticks.
std::shared_ptr<Timer> TimeManager::CreateTimer(float interval) {
  auto timer = std::make_shared<Timer>(interval);
  State().timers.push_back(timer);
  return timer;
}

platform::Signal<>& TimeManager::SessionStarted() { return State().sessionStarted; }

// Timers still held by callers are no longer advanced after this, and the subscribers of
// SessionStarted are dropped too.
void TimeManager::Reset() {
  TimeState& state = State();
  state.clock.reset();
  state.timers.clear();
  state.pausedAt.reset();
  state.sessionStarted.Clear();
}

}  // namespace Korvan::Events
