/// @file Xorshift128 for particles.
#include "platform/render/particles/ParticleRandom.h"

namespace platform {

void ParticleRandom::Seed(std::uint32_t seed) {
  // The words are spread by a multiplicative step so no seed gives the all-zero state.
  m_X = seed;
  m_Y = m_X * 1812433253u + 1u;
  m_Z = m_Y * 1812433253u + 1u;
  m_W = m_Z * 1812433253u + 1u;
}

std::uint32_t ParticleRandom::Next() {
  const std::uint32_t t = m_X ^ (m_X << 11);
  m_X = m_Y;
  m_Y = m_Z;
  m_Z = m_W;
  m_W = m_W ^ (m_W >> 19) ^ t ^ (t >> 8);
  return m_W;
}

float ParticleRandom::Value() {
  // The top 24 bits fill a float's mantissa exactly, so 1 is never reached.
  return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace platform
