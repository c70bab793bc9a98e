/// @file Authored curves: keyframes joined by cubic Hermite segments, evaluated at a time.
/// Used wherever data maps one number to another (height units to metres, tween shapes,
/// reward curves).
#pragma once

#include <initializer_list>
#include <vector>

namespace platform {

/// One point of a curve with the slopes arriving at it (in) and leaving it (out), in value
/// units per time unit. An infinite slope on either side of a segment makes that segment a step.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float keyTime, float keyValue, float in = 0.0f, float out = 0.0f)
      : time(keyTime), value(keyValue), inTangent(in), outTangent(out) {}

  friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// What a curve does outside its first and last key.
enum class CurveWrap {
  CLAMP,      ///< holds the end key's value
  LOOP,       ///< repeats the curve
  PING_PONG,  ///< plays the curve forwards, then backwards, and so on
};

/// Keys kept sorted by time, at most one per time.
///
/// Evaluation between keys k0 and k1 (d = k1.time - k0.time, s = (t - k0.time) / d) is the
/// cubic Hermite  h00(s) v0 + h10(s) d k0.outTangent + h01(s) v1 + h11(s) d k1.inTangent.
/// If either of those two tangents is infinite or NaN (or overflows once scaled by d), the
/// segment is a step: it holds v0 until k1.time, where k1's value takes over; never NaN.
/// An empty curve evaluates to 0 everywhere; one key evaluates to its value everywhere.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys are sorted; of several keys at one time the first given is kept (with a warning), and
  /// keys at a non-finite time are dropped (with a warning).
  explicit AnimationCurve(std::vector<Keyframe> keys);
  AnimationCurve(std::initializer_list<Keyframe> keys);

  /// A straight line; equal times give a single key at timeStart.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  /// Flat at both ends (zero tangents); equal times give a single key at timeStart.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  /// The same value at both times.
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  float Evaluate(float time) const;

  /// Inserts a key in time order and returns its index; -1 (and no change) if a key already sits
  /// at that time or the time is not finite.
  int AddKey(float time, float value);
  int AddKey(const Keyframe& key);
  /// Replaces key `index` by `key`, re-sorted; if another key already sits at key.time (or that
  /// time is not finite), the old key's time is kept instead, as when dragging in an editor.
  /// Returns the key's new index, or -1 for a bad index (logged).
  int MoveKey(int index, const Keyframe& key);
  /// Removes key `index`; a bad index is logged and ignored.
  void RemoveKey(int index);
  /// Replaces every key, with the same rules as the constructor.
  void SetKeys(std::vector<Keyframe> keys);

  const std::vector<Keyframe>& keys() const { return m_Keys; }
  /// The number of keys (as in the engine this vocabulary comes from; see duration()).
  int length() const { return static_cast<int>(m_Keys.size()); }
  /// Time from the first key to the last; 0 with fewer than two keys.
  float duration() const;
  /// Key `index`; the index must be valid.
  const Keyframe& operator[](int index) const;

  CurveWrap preWrapMode() const { return m_PreWrap; }
  CurveWrap postWrapMode() const { return m_PostWrap; }
  void SetPreWrapMode(CurveWrap mode) { m_PreWrap = mode; }
  void SetPostWrapMode(CurveWrap mode) { m_PostWrap = mode; }

 private:
  float WrapTime(float time) const;
  float EvaluateSegment(const Keyframe& left, const Keyframe& right, float time) const;
  int InsertSorted(const Keyframe& key);

  std::vector<Keyframe> m_Keys;
  CurveWrap m_PreWrap = CurveWrap::CLAMP;
  CurveWrap m_PostWrap = CurveWrap::CLAMP;
};

}  // namespace platform
