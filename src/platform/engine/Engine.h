/// @file The frame loop: runs one frame of every subsystem in the fixed frame order.
#pragma once

#include "platform/engine/FrameStage.h"
#include "platform/time/FrameClock.h"

#include <vector>

namespace platform {

/// Drives frames. Each frame, in order:
///   1. stages' PlatformEvents;
///   2. fixed steps from the accumulated scaled time: components' FixedUpdate, stages' FixedStep
///      (physics step, joint breaks, contact callbacks), then routines waiting for the step;
///   3. pending Starts, components' Update, routines and delayed calls due, tweens, stages'
///      AfterUpdate;
///   4. LateUpdate, then routines waiting for the end of the frame;
///   5. stages' Render (unless rendering is off), then destroyed objects are freed and a
///      requested scene load happens.
class Engine {
 public:
  Engine() = default;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Stages run in the order they were added. The engine does not own them.
  void AddStage(FrameStage& stage);
  void RemoveStage(FrameStage& stage);

  /// Runs one frame that took `unscaledDelta` seconds of real time.
  void RunFrame(float unscaledDelta);

  /// Render passes are skipped in pure logic runs (tests, benchmarks).
  void SetRenderEnabled(bool enabled) { m_RenderEnabled = enabled; }

  void RequestQuit() { m_QuitRequested = true; }
  bool QuitRequested() const { return m_QuitRequested; }

  /// Puts every engine-wide state back to its start: time, routines, delayed calls, tweens,
  /// scenes, the random generator. Tests call it in their set-up.
  static void ResetGlobals();

 private:
  void RunFixedSteps();

  FrameClock m_Clock;
  std::vector<FrameStage*> m_Stages;
  bool m_RenderEnabled = true;
  bool m_QuitRequested = false;
};

}  // namespace platform
