/// @file Tween: the handle through which a running tween is set up and controlled.
#pragma once

#include "platform/time/OwnerId.h"
#include "platform/time/TimeMode.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

#include <cstdint>
#include <functional>

namespace platform {

class AnimationCurve;
class TweenState;

/// Cheap, copyable handle to a tween owned by the TweenManager. Safe to keep after the tween
/// died: every call on a dead (or default) handle does nothing and the queries read "inactive".
///
/// Setters chain (`Tweens::DOMove(t, to, 1).SetEase(Ease::OUT_BACK).SetDelay(0.2f)`) and are
/// meant for the frame the tween is made in. Later, ease, loops, time mode and callbacks still
/// take effect from the next frame; delay and relative are read only when the tween starts, and
/// the start value, once read, is kept through loops, rewinds and restarts. Defaults: ease
/// OUT_QUAD (LINEAR for sequences, punches, shakes and delayed calls), one play, game time,
/// killed when complete.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;

  /// `overshootOrAmplitude` for back and elastic eases, `period` for elastic and flash eases.
  Tween& SetEase(Ease ease, float overshootOrAmplitude = c_DefaultOvershoot, float period = 0.0f);
  /// An authored curve as the ease: tween progress 0..1 maps onto the curve's first..last key
  /// time. An empty curve is reported and the current ease kept.
  Tween& SetEase(const AnimationCurve& curve);
  /// Seconds to wait before starting (negative or NaN: reported, 0).
  Tween& SetDelay(float seconds);
  /// Number of plays (-1 forever; 0 counts as 1; below -1 is reported and plays forever).
  Tween& SetLoops(int loops, LoopType type = LoopType::RESTART);
  /// Unscaled tweens run in real time: on through pauses (time scale 0) and slow motion.
  Tween& SetUnscaled(bool unscaled = true);
  /// The same, in the clock words of delayed calls: TimeMode::UNSCALED is SetUnscaled(true).
  Tween& SetUpdate(TimeMode mode) { return SetUnscaled(mode == TimeMode::UNSCALED); }
  /// The end value is an offset from the start value read when the tween starts.
  Tween& SetRelative(bool relative = true);
  /// Turns the tween around: the target jumps to the end value at once (with SetRelative called
  /// before, to its current value plus the end) and the tween plays back to where it was. Only
  /// before the tween starts, and only for value, move, scale, rotate, fade and colour tweens;
  /// otherwise reported and ignored.
  Tween& From();
  /// Tags the tween so TweenManager::Kill(target) finds it. Shortcuts set it to their target.
  Tween& SetTarget(OwnerId target);
  /// With false, a completed tween stays (paused at its end) to be rewound or restarted.
  Tween& SetAutoKill(bool autoKill);

  /// Once, when it starts playing after its delay (again after Rewind or Restart).
  Tween& OnStart(Callback callback);
  /// Every frame it moves, after the value is applied.
  Tween& OnUpdate(Callback callback);
  /// At the end of every loop, the last included.
  Tween& OnStepComplete(Callback callback);
  /// Once, when the last loop ends (never for infinite loops).
  Tween& OnComplete(Callback callback);
  /// When it is removed, by Kill or by completing with auto-kill. Not when its target is
  /// destroyed: a tween whose target died stops silently.
  Tween& OnKill(Callback callback);

  void Pause();
  /// Resumes a paused tween; no effect on a completed one (use Restart).
  void Play();
  /// Back to the start value and playing again, delay included.
  void Restart();
  /// Back to the start value (if it had started), paused, delay included.
  void Rewind();
  /// Plays to the end at once (callbacks fire on the way). No effect on infinite loops.
  void Complete();
  /// Removes the tween, completing it first when asked; onKill fires.
  void Kill(bool complete = false);

  /// Alive: not killed and not freed.
  bool IsActive() const;
  /// Alive, not paused and not complete.
  bool IsPlaying() const;
  /// Alive and at its end: only seen with SetAutoKill(false).
  bool IsComplete() const;
  /// Play time so far (delay excluded), over all loops or within the current one.
  float Elapsed(bool includeLoops = true) const;
  /// Play time of all loops (infinite for infinite loops) or of one.
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;

  friend bool operator==(const Tween&, const Tween&) = default;

 protected:
  friend class TweenManager;
  Tween(std::uint32_t slot, std::uint32_t generation) : m_Slot(slot), m_Generation(generation) {}

  /// The live record, or nullptr for a dead or empty handle.
  TweenState* State() const;
  /// The live record when it may be controlled on its own: not inside a sequence.
  TweenState* ControllableState(const char* action) const;

 private:
  std::uint32_t m_Slot = 0;
  std::uint32_t m_Generation = 0;
};

}  // namespace platform
