/// @file The offsets a punch or a shake passes through on its way back to rest.
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace platform {

/// A zig-zag of offsets from the rest value, evenly spaced in time, starting and ending at zero.
/// Points are fixed when the path is made, so a shake replays identically.
class VibrationPath {
 public:
  /// Out along `punch`, back past rest by `elasticity` (0..1) of the swing, and so on, each swing
  /// smaller; `vibrato` swings per second (at least two in all).
  static VibrationPath Punch(glm::vec3 punch, float duration, int vibrato, float elasticity);
  /// `vibrato` jolts per second, each at most `strength` per axis. Each jolt turns about 180
  /// degrees from the last, give or take up to `randomness` degrees (0..180), drawn from a
  /// private sequence started at `seed`. With `fadeOut` the jolts shrink to nothing; otherwise
  /// they keep their size and only the final return is to rest.
  static VibrationPath Shake(glm::vec3 strength, float duration, int vibrato, float randomness,
                             bool fadeOut, std::uint32_t seed);

  /// Offset at `progress` (clamped to 0..1): straight lines from point to point.
  glm::vec3 Evaluate(float progress) const;
  /// The points after the start, the last one zero.
  const std::vector<glm::vec3>& Points() const { return m_Points; }

 private:
  static int PointCount(float duration, int vibrato);

  std::vector<glm::vec3> m_Points;
};

}  // namespace platform
