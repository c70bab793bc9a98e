/// @file MecanismRun: time, loops and direction of a mechanism's run.
#include "elements/mechanisms/MecanismRun.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
/// A run shorter than this is treated as instant.
constexpr float c_MinDuration = 1e-6f;
}  // namespace

// The lower bound keeps Loop and LoopFraction from dividing by zero when the duration is 0.
float MecanismRun::LoopDuration() const { return std::max(m_Settings.duration, c_MinDuration); }

float MecanismRun::Length() const {
  if (m_Settings.loops < 0) return std::numeric_limits<float>::infinity();
  return LoopDuration() * static_cast<float>(std::max(m_Settings.loops, 1));
}

bool MecanismRun::IsComplete() const { return m_Settings.loops >= 0 && m_Position >= Length(); }

void MecanismRun::Restart() {
  m_Position = 0.0f;
  m_Playing = false;
  m_Backwards = false;
}

void MecanismRun::Advance(float dt) {
  if (!m_Playing || dt <= 0.0f) return;
  if (m_Backwards) {
    m_Position -= dt;
    if (m_Position <= 0.0f) {
      m_Position = 0.0f;
      m_Playing = false;
    }
    return;
  }
  const float length = Length();
  m_Position += dt;
  if (m_Position >= length) {
    // Position and playing state are settled before the callback, so the callback can restart the
    // run or turn it round.
    m_Position = length;
    m_Playing = false;
    if (onComplete) onComplete();
  }
}

int MecanismRun::Loop() const {
  const float duration = LoopDuration();
  // A run of 3 loops of 2 s ends at 6 s, where the floor gives 3. Held to loop 2, it leaves
  // LoopFraction at (6 - 4) / 2 = 1 rather than 0.
  int loop = static_cast<int>(std::floor(m_Position / duration));
  // The very end of a finite run belongs to its last loop, at its end.
  if (m_Settings.loops >= 0) loop = std::min(loop, std::max(m_Settings.loops, 1) - 1);
  return std::max(loop, 0);
}

float MecanismRun::LoopFraction() const {
  const float duration = LoopDuration();
  return std::clamp((m_Position - static_cast<float>(Loop()) * duration) / duration, 0.0f, 1.0f);
}

void MecanismRun::Goto(int loop, float fraction) {
  // Fraction 1 of a loop before the last is the same place as the start of the next loop.
  const float at = (static_cast<float>(std::max(loop, 0)) + std::clamp(fraction, 0.0f, 1.0f)) * LoopDuration();
  m_Position = std::min(at, Length());
}

float MecanismRun::Value() const {
  const int loop = Loop();
  float t = LoopFraction();
  // Odd loops run back: a quarter of the way into loop 1, the ease is read at 0.75.
  if (m_Settings.loopType == MecanismLoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
  const float eased = platform::EvaluateEase(m_Settings.ease, t);
  if (m_Settings.loopType == MecanismLoopType::Incremental) return static_cast<float>(loop) + eased;
  return eased;
}
