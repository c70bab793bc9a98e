/// @file A clean tween runner and clock for every tween test, and frame stepping.
#pragma once

#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

namespace platform {

/// Resets the clock and the tween runner; Frame() plays one frame of tweens.
class TweenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    TweenManager::Main().Clear();
  }
  void TearDown() override {
    TweenManager::Main().Clear();
    Time::Reset();
  }

  /// One frame of `seconds` real time at the current time scale.
  static void Frame(float seconds) {
    Time::unscaledDeltaTime = seconds;
    Time::deltaTime = seconds * Time::timeScale;
    TweenManager::Main().Update();
  }
  static void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }
};

}  // namespace platform
