/// @file Punch and shake paths, with the shake's own random sequence.
#include "platform/tween/shortcuts/VibrationPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

/// Enough points for a long shake at high vibrato; beyond this the path would only waste memory.
constexpr int c_MaxPoints = 4096;

/// A small counter-based generator (splitmix-style mixing): shakes must not draw from the global
/// generator, whose sequence builds levels.
class ShakeRandom {
 public:
  explicit ShakeRandom(std::uint32_t seed) : m_State(seed) {}

  /// Uniform in [0, 1).
  float Next() {
    m_State += 0x9E3779B9u;
    std::uint32_t z = m_State;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    z ^= z >> 16;
    return static_cast<float>(z >> 8) * (1.0f / 16777216.0f);
  }
  float Range(float low, float high) { return low + (high - low) * Next(); }

 private:
  std::uint32_t m_State;
};

float Radians(float degrees) {
  return degrees * (std::numbers::pi_v<float> / 180.0f);
}

}  // namespace

int VibrationPath::PointCount(float duration, int vibrato) {
  const float wanted = static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f);
  if (!(wanted >= 2.0f)) return 2;  // also NaN
  return static_cast<int>(std::min(std::round(wanted), static_cast<float>(c_MaxPoints)));
}

VibrationPath VibrationPath::Punch(glm::vec3 punch, float duration, int vibrato, float elasticity) {
  const float rebound = std::clamp(std::isnan(elasticity) ? 0.0f : elasticity, 0.0f, 1.0f);
  const int count = PointCount(duration, vibrato);
  VibrationPath path;
  path.m_Points.reserve(count);
  for (int i = 0; i < count; ++i) {
    const float decay = static_cast<float>(count - 1 - i) / static_cast<float>(count - 1);
    const float side = i % 2 == 0 ? 1.0f : -rebound;
    path.m_Points.push_back(punch * (decay * side));
  }
  return path;
}

VibrationPath VibrationPath::Shake(glm::vec3 strength, float duration, int vibrato,
                                   float randomness, bool fadeOut, std::uint32_t seed) {
  const float spread = std::clamp(std::isnan(randomness) ? 0.0f : randomness, 0.0f, 180.0f);
  const int count = PointCount(duration, vibrato);
  ShakeRandom random(seed);
  // Two headings: one sweeps the xy plane, the other drives z, each turning about 180 degrees.
  float planeHeading = random.Range(0.0f, 360.0f);
  float depthHeading = random.Range(0.0f, 360.0f);
  VibrationPath path;
  path.m_Points.reserve(count);
  for (int i = 0; i + 1 < count; ++i) {
    const float decay =
        fadeOut ? static_cast<float>(count - 1 - i) / static_cast<float>(count) : 1.0f;
    const float plane = Radians(planeHeading);
    const glm::vec3 direction(std::cos(plane), std::sin(plane), std::cos(Radians(depthHeading)));
    path.m_Points.push_back(strength * direction * decay);
    planeHeading += 180.0f + random.Range(-spread, spread);
    depthHeading += 180.0f + random.Range(-spread, spread);
  }
  path.m_Points.push_back(glm::vec3(0.0f));
  return path;
}

glm::vec3 VibrationPath::Evaluate(float progress) const {
  if (!(progress > 0.0f)) return glm::vec3(0.0f);
  if (progress >= 1.0f || m_Points.empty()) return glm::vec3(0.0f);
  const int count = static_cast<int>(m_Points.size());
  const float scaled = progress * static_cast<float>(count);
  const int index = std::min(static_cast<int>(scaled), count - 1);
  const float local = scaled - static_cast<float>(index);
  const glm::vec3 from = index == 0 ? glm::vec3(0.0f) : m_Points[index - 1];
  return from + (m_Points[index] - from) * local;
}

}  // namespace platform
