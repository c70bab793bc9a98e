/// @file One tween's settings and playhead: the record behind every Tween handle.
#pragma once

#include "platform/time/OwnerId.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenPlugin.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

/// How a tween plays, as set through the handle's fluent setters.
struct TweenSettings {
  Ease ease = Ease::OUT_QUAD;
  float overshootOrAmplitude = c_DefaultOvershoot;
  float period = 0.0f;
  /// Replaces `ease` when set (an authored curve).
  std::function<float(float)> customEase;
  double duration = 0.0;
  double delay = 0.0;
  /// Number of plays; -1 repeats forever.
  int loops = 1;
  LoopType loopType = LoopType::RESTART;
  bool unscaled = false;
  bool relative = false;
  bool autoKill = true;
  OwnerId target = c_NoOwner;
  /// Set for tweens bound to a scene target: false once the target is destroyed.
  std::function<bool()> targetAlive;
};

/// The callbacks a tween fires, in this order within a frame: onStart (once, when the delay has
/// passed), onUpdate (each frame it moves), onStepComplete (each finished loop), onComplete,
/// then onKill when it is removed.
struct TweenCallbacks {
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<void()> onKill;
};

/// A tween's record. Lives in the TweenManager's slots; handles reach it by slot and generation.
/// Every method tolerates callbacks that kill, rewind or complete this same tween: a step stops
/// as soon as a callback moved the playhead.
class TweenState {
 public:
  explicit TweenState(std::unique_ptr<TweenPlugin> plugin) : m_Plugin(std::move(plugin)) {}

  TweenSettings settings;
  TweenCallbacks callbacks;

  /// Moves the playhead `seconds` forward (the delay first), firing callbacks on the way.
  void Advance(double seconds);
  /// Moves the playhead to `seconds` since the beginning (delay included). Forward moves fire
  /// callbacks as Advance does; backward moves reposition silently. Used by sequences.
  void StepTo(double seconds);
  /// Back to the beginning (start value if it had started, delay again, onStart again), paused.
  void Rewind();
  /// Plays to the end at once, firing the callbacks on the way. No effect on infinite loops.
  void Complete();
  /// Removes the tween: onKill fires unless `silent`.
  void Kill(bool silent);

  void SetPlaying(bool playing) { m_Playing = playing; }
  /// A tween inside a sequence is driven by it, never by the manager.
  void SetNested(bool nested) { m_Nested = nested; }

  bool IsKilled() const { return m_Killed; }
  bool IsComplete() const { return m_Complete; }
  bool IsPlaying() const { return m_Playing && !m_Killed && !m_Complete; }
  bool IsNested() const { return m_Nested; }
  bool HasStarted() const { return m_Started; }
  /// True once the playhead has left the very beginning (delay or play time consumed).
  bool HasMoved() const { return m_Started || m_DelayElapsed > 0.0; }
  int CompletedLoops() const { return m_CompletedLoops; }
  /// Play time since the start, delay excluded, loops included.
  double Elapsed() const { return m_Elapsed; }
  /// Delay plus play time: where StepTo positions.
  double Position() const { return m_DelayElapsed + m_Elapsed; }
  /// The whole play time (all loops); infinite for infinite loops.
  double TotalDuration() const;
  /// Delay plus one play per loop, with infinite loops counted once: the span in a sequence.
  double Span() const;
  TweenPlugin& Plugin() { return *m_Plugin; }
  /// Changes whenever the playhead jumps (rewind, complete, kill): lets a plugin that runs
  /// callbacks notice that one of them moved its own tween.
  std::uint32_t Jumps() const { return m_Jumps; }

 private:
  bool ConsumeDelay(double& seconds);
  bool Begin();
  void Render();
  bool ApplyLoopPosition(int loop, double position);
  void Finish();
  void SeekBack(double seconds);
  bool Fire(const std::function<void()>& callback);
  bool Interrupted(std::uint32_t jumps) const { return m_Killed || m_Jumps != jumps; }
  float EasedProgress(double progress) const;
  int EffectiveLoops() const;

  std::unique_ptr<TweenPlugin> m_Plugin;
  double m_DelayElapsed = 0.0;
  double m_Elapsed = 0.0;
  int m_CompletedLoops = 0;
  /// Counts playhead jumps (rewind, complete, kill) so a step in progress notices one made
  /// from inside its own callbacks.
  std::uint32_t m_Jumps = 0;
  bool m_Started = false;
  bool m_StartFired = false;
  bool m_Playing = true;
  bool m_Complete = false;
  bool m_Killed = false;
  bool m_Nested = false;
};

}  // namespace platform
