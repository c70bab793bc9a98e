/// @file Advances Time by one frame and hands out that frame's fixed steps.
#pragma once

namespace platform {

/// Advances Time for one frame. The engine calls, each frame:
///
///     clock.BeginFrame(realDelta);
///     while (clock.NextFixedStep()) { FixedUpdate, physics step, routines after the step }
///     Update ...
///
/// BeginFrame adds the frame's game time at once: `time += min(delta × timeScale,
/// maximumDeltaTime)`. Each NextFixedStep that returns true runs one step of fixedDeltaTime and
/// sets `fixedTime` to the game time the step reaches; steps run while `fixedTime +
/// fixedDeltaTime <= time` (to within 1 µs), so after the loop the physics world trails the
/// frame's time by less than one step. At time scale 0 no step runs. The backlog of game time
/// not yet stepped never exceeds max(maximumDeltaTime, fixedDeltaTime): anything older is
/// dropped at BeginFrame, so one frame runs at most floor(maximumDeltaTime / fixedDeltaTime)
/// steps (16 with the defaults). During a step `Time::time` reads `fixedTime`, `Time::deltaTime`
/// reads `fixedDeltaTime` and `inFixedTimeStep` is true; the NextFixedStep that returns false
/// (or EndFixedSteps) gives Update the frame's own values back.
///
/// All state lives in Time, so Time::Reset() also resets every clock.
class FrameClock {
 public:
  /// Starts a frame that took `unscaledDelta` real seconds; a negative, NaN or infinite delta
  /// counts as 0 (with a warning).
  void BeginFrame(float unscaledDelta);

  /// Starts the next fixed step of this frame, or ends the fixed steps and returns false.
  bool NextFixedStep();

  /// Leaves the fixed steps: `time` and `deltaTime` read the frame's values again. Harmless
  /// when no step is running.
  void EndFixedSteps();

 private:
  static float FrameDelta(float unscaledDelta);
  static float EffectiveTimeScale();
  static double FixedStepLength();
  static double MaximumFrameTime();
  static void DropUnreachableBacklog();
};

}  // namespace platform
