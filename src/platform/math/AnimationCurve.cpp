/*
 * Stores keyframes in strictly rising time order and evaluates the curve by wrapping the time into
 * the key range, finding the segment around it by binary search and blending its two keys. SetKeys
 * and InsertSorted keep the order and the rule of one finite time per key. Evaluation depends on
 * both, since they make every segment's span greater than zero.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"

namespace platform {
namespace {

bool TimeBefore(const Keyframe& a, const Keyframe& b) {
  return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  SetKeys(std::move(keys));
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  // Equal times would make the slope below a division by zero.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  // Linear(0, 0, 2, 10) gets slope 5. At time 1, s is 0.5 and both scaled tangents are 10, so the
  // segment gives 0.5 * 0 + 0.125 * 10 + 0.5 * 10 - 0.125 * 10 = 5, exactly on the line.
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve(
      {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  // With zero tangents only the value terms remain: going from 0 to 1, a quarter of the time gives
  // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return EaseInOut(timeStart, value, timeEnd, value);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // These must go before the sort, because a NaN time compares false with everything and breaks
  // the ordering the sort needs.
  const auto notFinite = [](const Keyframe& k) { return !std::isfinite(k.time); };
  if (std::erase_if(keys, notFinite) > 0) {
    Log::Warning("AnimationCurve: dropped keys at a non-finite time");
  }
  // The stable sort keeps keys of equal time in the order given, so std::unique below retains the
  // first of them.
  std::stable_sort(keys.begin(), keys.end(), TimeBefore);
  const auto sameTime = [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; };
  const auto last = std::unique(keys.begin(), keys.end(), sameTime);
  if (last != keys.end()) {
    Log::Warning("AnimationCurve: {} keys share a time with an earlier key and were dropped",
                 keys.end() - last);
    keys.erase(last, keys.end());
  }
  m_Keys = std::move(keys);
}

int AnimationCurve::InsertSorted(const Keyframe& key) {
  // Finds the first key at or after the new time: with keys at 0, 1 and 3, a key at 2 goes in at
  // index 2.
  const auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), key, TimeBefore);
  if (at != m_Keys.end() && at->time == key.time) return -1;
  const auto index = at - m_Keys.begin();
  m_Keys.insert(at, key);
  return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
  return AddKey(Keyframe(time, value));
}

int AnimationCurve::AddKey(const Keyframe& key) {
  if (!std::isfinite(key.time)) {
    Log::Warning("AnimationCurve: key at non-finite time {} not added", key.time);
    return -1;
  }
  return InsertSorted(key);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length()) {
    Log::Warning("AnimationCurve: MoveKey index {} outside 0..{}", index, length() - 1);
    return -1;
  }
  const Keyframe old = m_Keys[static_cast<std::size_t>(index)];
  // The old key is taken out first, so its own time doesn't count as occupied and the returned
  // index is right for the final list.
  m_Keys.erase(m_Keys.begin() + index);
  Keyframe moved = key;
  if (!std::isfinite(moved.time)) moved.time = old.time;
  const int placed = InsertSorted(moved);
  if (placed >= 0) return placed;
  // The old time was freed by the erase, so this second insert succeeds. With keys at 0, 1 and 2,
  // moving key 1 to time 2 leaves it at time 1 and index 1, with the new value and tangents.
  moved.time = old.time;
  return InsertSorted(moved);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) {
    Log::Warning("AnimationCurve: RemoveKey index {} outside 0..{}", index, length() - 1);
    return;
  }
  m_Keys.erase(m_Keys.begin() + index);
}

float AnimationCurve::duration() const {
  return m_Keys.size() < 2 ? 0.0f : m_Keys.back().time - m_Keys.front().time;
}

const Keyframe& AnimationCurve::operator[](int index) const {
  assert(index >= 0 && index < length());
  return m_Keys[static_cast<std::size_t>(index)];
}

// Needs at least one key, and the repeating modes need a period above zero; Evaluate calls it only
// with two or more keys.
float AnimationCurve::WrapTime(float time) const {
  const float start = m_Keys.front().time;
  const float end = m_Keys.back().time;
  if (time >= start && time <= end) return time;
  // An infinite time has no place inside a repeating period; it clamps whatever the mode.
  if (!std::isfinite(time)) return time < start ? start : end;
  const CurveWrap mode = time < start ? m_PreWrap : m_PostWrap;
  switch (mode) {
    case CurveWrap::LOOP:
      // With keys from 1 to 3, time 3.5 is 2.5 past the start, which repeats to 0.5 and gives 1.5;
      // PING_PONG folds it back to 1.5 and gives 2.5.
      return start + Mathf::Repeat(time - start, end - start);
    case CurveWrap::PING_PONG:
      return start + Mathf::PingPong(time - start, end - start);
    case CurveWrap::CLAMP:
      break;
  }
  return time < start ? start : end;
}

float AnimationCurve::EvaluateSegment(const Keyframe& left, const Keyframe& right,
                                      float time) const {
  const float span = right.time - left.time;
  // Tangents are slopes per time unit, but s runs from 0 to 1 over the segment, so they are scaled
  // by its span.
  const float m0 = left.outTangent * span;
  const float m1 = right.inTangent * span;
  if (!std::isfinite(m0) || !std::isfinite(m1)) return left.value;
  const float s = (time - left.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * left.value + h10 * m0 + h01 * right.value + h11 * m1;
}

float AnimationCurve::Evaluate(float time) const {
  if (m_Keys.empty()) return 0.0f;
  // A NaN time can't be ordered against the keys, so it takes the first key's value.
  if (m_Keys.size() == 1 || std::isnan(time)) return m_Keys.front().value;
  const float t = WrapTime(time);
  // First key strictly after t; a time exactly on a key belongs to the segment it starts.
  const auto right =
      std::upper_bound(m_Keys.begin(), m_Keys.end(), t,
                       [](float value, const Keyframe& k) { return value < k.time; });
  if (right == m_Keys.begin()) return m_Keys.front().value;
  // A time at the last key, including one clamped there, has no key after it and ends here.
  if (right == m_Keys.end()) return m_Keys.back().value;
  const Keyframe& left = *(right - 1);
  if (t == left.time) return left.value;
  return EvaluateSegment(left, *right, t);
}

}  // namespace platform
