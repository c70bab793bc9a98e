/// @file A subsystem's hooks into the frame (physics, rendering, input), called by the engine in frame order.
#pragma once

namespace platform {

/// Hooks a subsystem into the frame. The engine calls them in this order each frame:
/// PlatformEvents, then per fixed step (after every component's FixedUpdate) FixedStep, then
/// (after Update, routines and tweens) AfterUpdate, then (after LateUpdate and end-of-frame
/// routines) Render, then destroyed objects are freed and SceneUnloading fires on scene loads.
class FrameStage {
 public:
  virtual ~FrameStage() = default;
  /// Pointer, keyboard and app-lifecycle events, before any fixed step of the frame.
  virtual void PlatformEvents() {}
  /// One fixed step of `dt` seconds: forces, the physics step, joint breaks, contact callbacks.
  virtual void FixedStep(float dt) { (void)dt; }
  /// After Update, resumed routines and tweens.
  virtual void AfterUpdate() {}
  /// Draws the frame; skipped in pure logic runs.
  virtual void Render() {}
};

}  // namespace platform
