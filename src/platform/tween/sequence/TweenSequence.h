/// @file TweenSequence: tweens and callbacks laid out on one time line, played as one tween.
#pragma once

#include "platform/tween/Tween.h"

#include <functional>

namespace platform {

class SequencePlugin;
class TweenSequence;

namespace Tweens {
TweenSequence Sequence();
}  // namespace Tweens

/// A tween made of other tweens. Nested tweens are owned by the sequence: they no longer play
/// on their own, their own time settings (unscaled, pause) are ignored, and they die with it.
/// A nested tween's span on the time line is its delay plus all its loops (infinite loops are
/// refused: it plays once).
///
/// The time line is fixed once the sequence starts: adding to a started (or nested) sequence,
/// or adding a tween that already started, is reported and ignored. Callbacks fire when the
/// playhead first reaches their time in each loop; in a yoyo they fire on the forward pass
/// only. INCREMENTAL loops play as RESTART. Default ease LINEAR.
class TweenSequence : public Tween {
 public:
  TweenSequence() = default;

  /// At the end of the time line so far.
  TweenSequence& Append(Tween tween);
  /// At the start of the last item added (tween, interval or callback).
  TweenSequence& Join(Tween tween);
  /// At `atTime` seconds from the start (negative: reported, 0).
  TweenSequence& Insert(float atTime, Tween tween);
  /// Empty time at the end.
  TweenSequence& AppendInterval(float seconds);
  /// Empty time at the start: everything added so far moves later.
  TweenSequence& PrependInterval(float seconds);
  /// A call at the end of the time line so far.
  TweenSequence& AppendCallback(std::function<void()> callback);
  /// A call at `atTime` seconds from the start.
  TweenSequence& InsertCallback(float atTime, std::function<void()> callback);

 private:
  friend TweenSequence Tweens::Sequence();
  explicit TweenSequence(const Tween& tween) : Tween(tween) {}

  /// The time line, when it may still change; reports why not otherwise.
  SequencePlugin* EditableTimeLine(const char* action) const;
  /// Validates `tween` for nesting and marks it nested; false (reported) when it cannot be.
  bool Adopt(const Tween& tween, const char* action) const;
};

}  // namespace platform
