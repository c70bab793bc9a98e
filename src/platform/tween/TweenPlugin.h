/// @file What a tween animates: the part that reads and writes its target's value.
#pragma once

namespace platform {

/// The animated side of a tween. The tween decides where in time it is; the plugin turns the
/// eased progress into a value on its target. One plugin per tween, owned by it.
class TweenPlugin {
 public:
  virtual ~TweenPlugin() = default;

  /// Called once, when the tween first starts (after its delay): read the start value here,
  /// so a tween created early animates from wherever the target is when it begins.
  virtual void Startup(bool relative) { (void)relative; }
  /// Puts the target at eased `progress` (0 = start, 1 = end; eases may overshoot) of repeat
  /// `increment` (non-zero only for incremental loops: how many whole changes to add).
  virtual void Apply(float progress, int increment) = 0;
  /// The same, also given the eased position in seconds within the loop (exact for LINEAR, so a
  /// time line can place things without a round trip through a float fraction).
  virtual void ApplyAt(double seconds, float progress, int increment) {
    (void)seconds;
    Apply(progress, increment);
  }
  /// Puts the target at the end value now (with `relative`, the current value plus the end) and
  /// makes the tween play back to the current value. False when this plugin cannot.
  virtual bool From(bool relative) {
    (void)relative;
    return false;
  }
  /// Back to the start value (the tween was rewound, restarted or re-looped).
  virtual void Rewind() { Apply(0.0f, 0); }
  /// A new loop is about to begin; `loopIndex` counts from 0.
  virtual void LoopStarting(int loopIndex) { (void)loopIndex; }
  /// The tween is being killed; `silent` when no callback may fire (its target is gone).
  virtual void Killed(bool silent) { (void)silent; }
};

}  // namespace platform
