/// @file The time line behind a sequence: nested tweens and callbacks at set times.
#pragma once

#include "platform/tween/Tween.h"
#include "platform/tween/TweenPlugin.h"

#include <functional>
#include <vector>

namespace platform {

class TweenState;

/// Drives a sequence's nested tweens and callbacks from the sequence's own playhead. Nested
/// tweens are stepped in start-time order (insertion order among equal starts), so where two
/// write the same value the later one wins, as when played for real.
class SequencePlugin : public TweenPlugin {
 public:
  /// The sequence's own record; it owns this plugin, so it outlives it.
  void SetOwner(TweenState* owner) { m_Owner = owner; }

  void AddTween(double start, Tween tween);
  void AddCallback(double start, std::function<void()> callback);
  /// Moves everything later by `seconds`.
  void Shift(double seconds);
  /// Where the next Append goes: the end of everything added so far.
  double End() const { return m_End; }
  /// Where the last item went (Join puts the next one there too).
  double LastStart() const { return m_LastStart; }
  void ExtendTo(double end);
  void SetLastStart(double start) { m_LastStart = start; }

  void Startup(bool relative) override;
  void Apply(float progress, int increment) override;
  void ApplyAt(double seconds, float progress, int increment) override;
  void Rewind() override;
  void LoopStarting(int loopIndex) override;
  void Killed(bool silent) override;

 private:
  struct Item {
    double start = 0.0;
    Tween tween;
    std::function<void()> callback;
    /// A nested tween the playhead has reached since the last reset.
    bool touched = false;
    /// A callback that has fired since the last reset.
    bool fired = false;
  };

  /// Puts every reached nested tween back at its start, latest first, and re-arms callbacks.
  void Reset();
  void RewindUnreached(double now);
  void PlayTo(double now);
  bool Interrupted(std::uint32_t jumps) const;

  TweenState* m_Owner = nullptr;
  std::vector<Item> m_Items;
  double m_End = 0.0;
  double m_LastStart = 0.0;
};

}  // namespace platform
