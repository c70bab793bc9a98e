/// @file Building a sequence's time line.
#include "platform/tween/sequence/TweenSequence.h"

#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenState.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/sequence/SequencePlugin.h"

#include <cmath>
#include <memory>

namespace platform {
namespace {

/// Time-line positions from game code: NaN, infinite or negative ones are reported and made 0.
double CheckedTime(float seconds, const char* action) {
  // NaN fails the first test and infinity the second, so both reach the warning, as does -0.5.
  if (seconds >= 0.0f && !std::isinf(seconds)) return seconds;
  Log::Warning("TweenSequence::{}: time {} is not a finite non-negative number; using 0", action,
               seconds);
  return 0.0;
}

}  // namespace

TweenSequence Tweens::Sequence() {
  auto plugin = std::make_unique<SequencePlugin>();
  // Kept because the record takes ownership of the plugin in Make, while the owner can only be set
  // once that record exists.
  SequencePlugin* timeLine = plugin.get();
  Tween tween = Make(std::move(plugin), 0.0f, "Tweens::Sequence");
  TweenState* state = TweenManager::StateOf(tween);
  timeLine->SetOwner(state);
  // The record's default, OUT_QUAD, would bend the time line itself and speed nested tweens up and
  // slow them down on top of their own eases.
  state->settings.ease = Ease::LINEAR;
  return TweenSequence(tween);
}

// Each building method goes through here first and does nothing on null. A handle without a record
// gives null with no warning.
SequencePlugin* TweenSequence::EditableTimeLine(const char* action) const {
  TweenState* state = State();
  if (state == nullptr) return nullptr;
  // HasMoved is already true once part of the delay has been used, so the time line closes before
  // the first item plays.
  if (state->HasMoved() || state->IsNested()) {
    Log::Warning("TweenSequence::{}: the sequence has started or is nested; its time line is fixed",
                 action);
    return nullptr;
  }
  return dynamic_cast<SequencePlugin*>(&state->Plugin());
}

bool TweenSequence::Adopt(const Tween& tween, const char* action) const {
  TweenState* child = TweenManager::StateOf(tween);
  if (child == nullptr) {
    Log::Warning("TweenSequence::{}: the tween is no longer active; nothing added", action);
    return false;
  }
  // A sequence nested in itself would step itself without end, and a tween with two parents would
  // be moved by two playheads. One that has already moved would not begin at its place on the time
  // line.
  if (child == State() || child->IsNested() || child->HasMoved()) {
    Log::Warning(
        "TweenSequence::{}: the tween is this sequence, already nested, or already started; "
        "nothing added",
        action);
    return false;
  }
  if (child->settings.loops < 0) {
    Log::Warning("TweenSequence::{}: a nested tween cannot loop forever; it plays once", action);
    child->settings.loops = 1;
  }
  // Set only after the checks have passed, so a refused tween keeps playing on its own.
  child->SetNested(true);
  return true;
}

TweenSequence& TweenSequence::Append(Tween tween) {
  SequencePlugin* timeLine = EditableTimeLine("Append");
  // The time line is checked before Adopt; otherwise a tween could be marked nested with no
  // sequence to drive it.
  if (timeLine != nullptr && Adopt(tween, "Append")) timeLine->AddTween(timeLine->End(), tween);
  return *this;
}

TweenSequence& TweenSequence::Join(Tween tween) {
  SequencePlugin* timeLine = EditableTimeLine("Join");
  // After appending tweens of 2 and 1 seconds, the last start is 2, so a joined 3 second tween
  // runs from 2 to 5 and the next Append goes to 5.
  if (timeLine != nullptr && Adopt(tween, "Join")) timeLine->AddTween(timeLine->LastStart(), tween);
  return *this;
}

TweenSequence& TweenSequence::Insert(float atTime, Tween tween) {
  SequencePlugin* timeLine = EditableTimeLine("Insert");
  if (timeLine != nullptr && Adopt(tween, "Insert")) {
    // The inserted time also becomes the last start, so a Join after this lands beside the
    // inserted tween, not at the end.
    timeLine->AddTween(CheckedTime(atTime, "Insert"), tween);
  }
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  if (SequencePlugin* timeLine = EditableTimeLine("AppendInterval")) {
    // Read before ExtendTo moves the end. With an end of 2 and an interval of 1, the end becomes 3
    // and the last start 2, so Join overlaps the gap while Append follows it.
    const double start = timeLine->End();
    timeLine->ExtendTo(start + CheckedTime(seconds, "AppendInterval"));
    timeLine->SetLastStart(start);
  }
  return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
  if (SequencePlugin* timeLine = EditableTimeLine("PrependInterval")) {
    timeLine->Shift(CheckedTime(seconds, "PrependInterval"));
    // The end does not change here; the call copies the shifted end into the sequence's duration.
    // Without it, half a second put before a 2 second time line would leave the duration at 2 and
    // not 2.5.
    timeLine->ExtendTo(timeLine->End());
  }
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
  if (SequencePlugin* timeLine = EditableTimeLine("AppendCallback")) {
    // A callback takes no time, so the end stays put and a following Append starts at the same
    // moment.
    timeLine->AddCallback(timeLine->End(), std::move(callback));
  }
  return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atTime, std::function<void()> callback) {
  if (SequencePlugin* timeLine = EditableTimeLine("InsertCallback")) {
    // A time past the current end lengthens the sequence, so that the playhead can reach the
    // callback.
    timeLine->AddCallback(CheckedTime(atTime, "InsertCallback"), std::move(callback));
  }
  return *this;
}

}  // namespace platform
