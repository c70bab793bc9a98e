/// @file TimeManager: the packages' time service: play sessions, counted days, and timers.
#pragma once

#include "packages/events/Clock.h"
#include "packages/events/Timer.h"
#include "platform/scene/Signal.h"

#include <cstdint>
#include <memory>

namespace Korvan::Events {

/// Counts the player's days and sessions in the preference store and advances the packages'
/// timers. Static; main thread only.
///
/// A session starts at launch (StartSession) and at a resume after at least
/// c_SessionBreakSeconds away (OnResume). A session on a later local day than
/// "TimeManager_LastDay" adds one day to "TimeManager_DayCount" and starts the daily sessions
/// again at 1; any other session adds one to "TimeManager_DailySessionCount". However many days
/// passed, one session adds one day at most. The latest wall time seen is kept
/// ("TimeManager_LatestTime"): while the clock reads earlier than that (set back by hand), no
/// day is counted, and neither the counted day nor the latest time ever moves back.
class TimeManager {
 public:
  static constexpr const char* c_DayCountKey = "TimeManager_DayCount";
  static constexpr const char* c_DailySessionCountKey = "TimeManager_DailySessionCount";
  static constexpr const char* c_LastDayKey = "TimeManager_LastDay";
  static constexpr const char* c_SessionCountKey = "TimeManager_SessionCount";
  static constexpr const char* c_LatestTimeKey = "TimeManager_LatestTime";
  static constexpr std::int64_t c_SessionBreakSeconds = 30 * 60;

  /// The clock every reading goes through (the device's until set). Null restores it.
  static void SetClock(std::shared_ptr<const Clock> clock);
  static const Clock& GetClock();

  /// A session begins now (launch). Raises sessionStarted.
  static void StartSession();
  /// The app goes to the background now.
  static void OnPause();
  /// The app is back: a new session when it was away for c_SessionBreakSeconds or more.
  static void OnResume();

  static int DayCount();
  static int DailySessionCount();
  static int SessionCount();

  /// Testing control: the next day's first session, as if the player came back tomorrow.
  static void NextDay();
  /// Testing control: forget every count and start again as on a first launch.
  static void ResetCounters();

  /// Advances every live timer by one frame of real time.
  static void Tick(float unscaledDelta);
  /// A timer advanced by Tick for as long as the caller holds it.
  static std::shared_ptr<Timer> CreateTimer(float interval = Timer::c_DefaultInterval);

  /// Raised after a session began and the counts were updated.
  static platform::Signal<>& SessionStarted();

  /// Forgets the clock, the timers and the pause (tests); the counts live in the preference
  /// store.
  static void Reset();
};

}  // namespace Korvan::Events
