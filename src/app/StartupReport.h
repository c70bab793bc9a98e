/// @file One log line when the main menu first shows: how long the launch took and how much
/// memory it needed, so start-up stays measured as the game grows.
#pragma once

#include <chrono>

namespace app {

/// Watches for the first frame in the main menu and logs "Main menu shown after ..." once.
class StartupReport {
 public:
  /// Counts from `launch` (the process's start, as near as the executable can tell).
  explicit StartupReport(std::chrono::steady_clock::time_point launch) : m_Launch(launch) {}

  /// Called after every frame; logs once, the first time the main menu is the phase.
  void AfterFrame();
  bool Reported() const { return m_Reported; }

  /// The time the executable's static data was set up: the nearest stand-in for the launch.
  static std::chrono::steady_clock::time_point ProcessStart();

 private:
  std::chrono::steady_clock::time_point m_Launch;
  bool m_Reported = false;
};

}  // namespace app
