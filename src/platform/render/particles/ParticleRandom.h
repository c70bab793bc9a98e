/// @file The random numbers of one particle emitter, apart from the game's global generator.
#pragma once

#include <cstdint>

namespace platform {

/// Xorshift128 owned by one emitter. Effects must never draw from the global Random, which builds
/// levels: a particle burst would then change the next level. Same seed, same sequence.
class ParticleRandom {
 public:
  explicit ParticleRandom(std::uint32_t seed = 0) { Seed(seed); }

  void Seed(std::uint32_t seed);
  std::uint32_t Next();
  /// Uniform in [0, 1).
  float Value();
  /// Uniform between a and b (either order).
  float Range(float a, float b) { return a + (b - a) * Value(); }

 private:
  std::uint32_t m_X = 0;
  std::uint32_t m_Y = 0;
  std::uint32_t m_Z = 0;
  std::uint32_t m_W = 0;
};

}  // namespace platform
