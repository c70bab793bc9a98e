/// @file The clock values of the current frame: game, unscaled and fixed time, time scale.
#pragma once

#include "platform/time/BadValueMemory.h"

#include <cstdint>

namespace platform {

/// The frame's clock as game code reads it (`Time::deltaTime`). Only FrameClock advances it.
///
/// Game time (`time`) advances by `deltaTime` = min(unscaledDeltaTime × timeScale,
/// maximumDeltaTime) at the start of each frame. Unscaled time advances by the frame's real
/// delta, uncapped. While fixed steps run (`inFixedTimeStep`), `time` reads `fixedTime` and
/// `deltaTime` reads `fixedDeltaTime`; both return to the frame's values for Update.
/// The `...AsDouble` fields hold the exact sums; the float fields are their rounded copies.
struct Time {
  /// Game (scaled) time at the start of this frame; during a fixed step, that step's fixedTime.
  static inline float time = 0.0f;
  static inline double timeAsDouble = 0.0;
  /// Real time of the frames so far, ignoring the time scale and the per-frame cap.
  static inline float unscaledTime = 0.0f;
  static inline double unscaledTimeAsDouble = 0.0;
  /// Game seconds this frame covers; fixedDeltaTime while fixed steps run.
  static inline float deltaTime = 0.0f;
  /// Real seconds this frame covers.
  static inline float unscaledDeltaTime = 0.0f;
  /// Game time the physics world has reached: after fixed step k, k × fixedDeltaTime (unless
  /// time was dropped by the per-frame cap). Trails the frame's `time` by less than one step.
  static inline float fixedTime = 0.0f;
  static inline double fixedTimeAsDouble = 0.0;
  /// Length of one fixed step in game seconds.
  static inline float fixedDeltaTime = 0.02f;
  /// Speed of game time against real time; negative, NaN or infinite counts as 0.
  static inline float timeScale = 1.0f;
  /// Most game time one frame may add (after scaling); bounds the fixed steps per frame.
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  /// Frames begun so far; the first frame is frame 1.
  static inline std::int64_t frameCount = 0;
  /// Frames per second the live loop aims for; -1 or 0 means as fast as possible.
  static inline int targetFrameRate = -1;
  /// True while fixed steps run (FixedUpdate, the physics step and the routines after it).
  static inline bool inFixedTimeStep = false;
  /// Real seconds since start-up as fed to the frames (equal to unscaledTime at frame start), so
  /// a headless run with a fixed frame delta replays exactly.
  static inline float realtimeSinceStartup = 0.0f;
  static inline double realtimeSinceStartupAsDouble = 0.0;

  /// A fixed step or timed wait due within this many seconds counts as due: float deltas are
  /// not exact (0.04f is a little under 0.04), yet five frames of 0.04 s must end a 0.2 s wait.
  static constexpr double c_DueTolerance = 1e-6;

  /// Puts every value back to its default; tests call it in their set-up.
  static void Reset();

 private:
  friend class FrameClock;

  // The frame's own values, kept while fixed steps override `time` and `deltaTime`.
  static inline double s_FrameTime = 0.0;
  static inline float s_FrameDeltaTime = 0.0f;
  static inline float s_FrameTimeScale = 1.0f;

  static inline BadValueMemory s_BadTimeScale;
  static inline BadValueMemory s_BadFrameDelta;
  static inline BadValueMemory s_BadFixedDeltaTime;
  static inline BadValueMemory s_BadMaximumDeltaTime;
};

}  // namespace platform
