/// @file Runs frames in the engine's order against one scheduler and one delayed-call queue,
/// and keeps a trace of what ran in which frame and pass.
#pragma once

#include "platform/log/Log.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/FrameClock.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// The part of the frame that is running, as the trace names it.
enum class FramePass { OUTSIDE, FIXED_STEP, UPDATE, AFTER_UPDATE, END_OF_FRAME };

inline const char* ToString(FramePass pass) {
  switch (pass) {
    case FramePass::OUTSIDE:
      return "outside";
    case FramePass::FIXED_STEP:
      return "fixed";
    case FramePass::UPDATE:
      return "update";
    case FramePass::AFTER_UPDATE:
      return "after-update";
    case FramePass::END_OF_FRAME:
      return "end";
  }
  return "?";
}

/// The engine's frame order, without an engine: fixed steps with the after-step routines,
/// Update (the `onUpdate` hook), routines then delayed calls, LateUpdate, end-of-frame routines.
class FrameRunner {
 public:
  /// Runs one frame of `delta` real seconds; returns how many fixed steps it ran.
  int RunFrame(float delta) {
    int steps = 0;
    m_Clock.BeginFrame(delta);
    m_Pass = FramePass::FIXED_STEP;
    while (m_Clock.NextFixedStep()) {
      ++steps;
      m_Scheduler.ResumeAfterFixedStep();
    }
    m_Pass = FramePass::UPDATE;
    if (m_OnUpdate) m_OnUpdate();
    m_Pass = FramePass::AFTER_UPDATE;
    m_Scheduler.ResumeAfterUpdate();
    m_Calls.Update();
    m_Pass = FramePass::END_OF_FRAME;
    m_Scheduler.ResumeEndOfFrame();
    m_Pass = FramePass::OUTSIDE;
    return steps;
  }

  void RunFrames(int frames, float delta) {
    for (int i = 0; i < frames; ++i) RunFrame(delta);
  }

  /// Adds "f<frame> <pass> <label>" to the trace.
  void Mark(const std::string& label) {
    m_Trace.push_back(fmt::format("f{} {} {}", Time::frameCount, ToString(m_Pass), label));
  }

  RoutineScheduler m_Scheduler;
  DelayedCalls m_Calls;
  FrameClock m_Clock;
  std::function<void()> m_OnUpdate;
  FramePass m_Pass = FramePass::OUTSIDE;
  std::vector<std::string> m_Trace;
};

/// Fresh time for each test, and the log kept off the console.
class TimeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Log::SetConsoleEnabled(false);
  }
  void TearDown() override {
    Log::SetConsoleEnabled(true);
    Time::Reset();
  }
};

/// Counts destructions, to see when a routine's frame is destroyed.
class DestroyProbe {
 public:
  explicit DestroyProbe(int* destroyed) : m_Destroyed(destroyed) {}
  DestroyProbe(const DestroyProbe&) = delete;
  DestroyProbe& operator=(const DestroyProbe&) = delete;
  ~DestroyProbe() { ++*m_Destroyed; }

 private:
  int* m_Destroyed;
};

inline constexpr float c_FrameDelta = 1.0f / 60.0f;

}  // namespace platform
