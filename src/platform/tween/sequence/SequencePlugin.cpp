/// @file Sequence time line: stepping nested tweens and firing callbacks in time order.
#include "platform/tween/sequence/SequencePlugin.h"

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenState.h"

#include <algorithm>

namespace platform {

// Plays nested tweens and callbacks from the playhead of the sequence that owns them. Items may be
// added in any order while the time line is built, and ExtendTo passes the latest end on as the
// owner's duration. Startup measures the spans again and sorts by start time, which PlayTo needs
// in order to stop at the first item not yet due. The touched and fired flags carry over between
// steps what has to be rewound and what must not fire again. SetOwner must come before playing, as
// PlayTo uses the owner unchecked.
void SequencePlugin::AddTween(double start, Tween tween) {
  const TweenState* child = TweenManager::StateOf(tween);
  const double span = child != nullptr ? child->Span() : 0.0;
  m_Items.push_back({start, tween, nullptr});
  m_LastStart = start;
  ExtendTo(start + span);
}

void SequencePlugin::AddCallback(double start, std::function<void()> callback) {
  m_Items.push_back({start, Tween(), std::move(callback)});
  m_LastStart = start;
  ExtendTo(start);
}

// Leaves the owner's duration alone; the caller follows up with ExtendTo to pass the new end on.
void SequencePlugin::Shift(double seconds) {
  for (Item& item : m_Items) item.start += seconds;
  m_End += seconds;
  m_LastStart += seconds;
}

void SequencePlugin::ExtendTo(double end) {
  // The end only grows, so a nested tween shortened after it was added leaves empty time behind.
  m_End = std::max(m_End, end);
  if (m_Owner != nullptr) m_Owner->settings.duration = m_End;
}

void SequencePlugin::Startup(bool) {
  // Nested tweens may have been set up after they were added; their spans count as they are now.
  for (const Item& item : m_Items) {
    if (const TweenState* child = TweenManager::StateOf(item.tween)) {
      ExtendTo(item.start + child->Span());
    }
  }
  std::stable_sort(m_Items.begin(), m_Items.end(),
                   [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequencePlugin::Apply(float progress, int) {
  PlayTo(static_cast<double>(progress) * m_End);
}

void SequencePlugin::ApplyAt(double seconds, float, int) {
  PlayTo(seconds);
}

void SequencePlugin::PlayTo(double now) {
  const std::uint32_t jumps = m_Owner->Jumps();
  // Rewinding comes first, so that tweens still in reach write their values last.
  RewindUnreached(now);
  for (Item& item : m_Items) {
    if (item.start > now) break;
    if (item.callback) {
      if (item.fired) continue;
      // Marked before the call, so a callback that moves this sequence cannot fire itself again.
      item.fired = true;
      TweenManager::Invoke(item.callback);
    } else if (TweenState* child = TweenManager::StateOf(item.tween)) {
      item.touched = true;
      child->StepTo(now - item.start);
    }
    // A callback may have killed or moved the sequence, which makes now out of date for the
    // remaining items.
    if (Interrupted(jumps)) return;
  }
}

void SequencePlugin::RewindUnreached(double now) {
  for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it) {
    if (it->start <= now || !it->touched) continue;
    it->touched = false;
    if (TweenState* child = TweenManager::StateOf(it->tween)) child->Rewind();
  }
}

void SequencePlugin::Reset() {
  // Latest first, so where several tweens wrote the same value, the earliest one's start value is
  // what remains.
  for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it) {
    it->fired = false;
    if (!it->touched) continue;
    it->touched = false;
    if (TweenState* child = TweenManager::StateOf(it->tween)) child->Rewind();
  }
}

void SequencePlugin::Rewind() {
  Reset();
}

void SequencePlugin::LoopStarting(int loopIndex) {
  // A yoyo's backward half keeps the nested tweens where they are and seeks them back.
  if (m_Owner->settings.loopType == LoopType::YOYO && loopIndex % 2 == 1) return;
  Reset();
}

void SequencePlugin::Killed(bool silent) {
  for (const Item& item : m_Items) {
    if (TweenState* child = TweenManager::StateOf(item.tween)) child->Kill(silent);
  }
}

bool SequencePlugin::Interrupted(std::uint32_t jumps) const {
  return m_Owner->IsKilled() || m_Owner->Jumps() != jumps;
}

}  // namespace platform
