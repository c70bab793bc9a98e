/*
 * Produces repeatable random numbers from one process-wide state. Every result starts from
 * NextUInt, which advances that state, so the order and number of calls decide what later callers
 * receive. Seeding and SetState replace the state as a whole, and the two circle functions may
 * draw a varying number of times.
 */
#include "platform/math/Random.h"

#include <cmath>
#include <limits>

#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr std::uint32_t c_SeedMultiplier = 1812433253u;
constexpr std::uint32_t c_ValueMask = 0x7FFFFFu;
constexpr float c_ValueScale = 8388607.0f;  // 2^23 - 1: the mask's maximum maps to exactly 1

Random::State MakeState(int seed) {
  Random::State state;
  state.x = static_cast<std::uint32_t>(seed);
  // The added 1 keeps the four words from all being zero, even for seed 0, where y becomes 1.
  state.y = state.x * c_SeedMultiplier + 1u;
  state.z = state.y * c_SeedMultiplier + 1u;
  state.w = state.z * c_SeedMultiplier + 1u;
  return state;
}

Random::State& Current() {
  // Built on first use, so a draw made during static initialisation also finds a seeded state.
  static Random::State state = MakeState(0);
  return state;
}

// |b - a| as an unsigned 32-bit count, exact for any pair of ints.
std::uint32_t Distance(int a, int b) {
  // Unsigned subtraction wraps instead of overflowing: INT_MIN to INT_MAX gives 2^32 - 1.
  return a < b ? static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a)
               : static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b);
}

// a + offset (or a - offset) in int, where the result is known to lie between a and b.
int Offset(int a, std::uint32_t offset, bool up) {
  const std::uint32_t base = static_cast<std::uint32_t>(a);
  return static_cast<int>(up ? base + offset : base - offset);
}

}  // namespace

void Random::InitState(int seed) {
  Current() = MakeState(seed);
}

void Random::Reset() {
  InitState(0);
}

Random::State Random::GetState() {
  return Current();
}

void Random::SetState(const State& state) {
  if (state == State{}) {
    Log::Warning("Random: refusing the all-zero generator state; reset to seed 0");
    Reset();
    return;
  }
  Current() = state;
}

std::uint32_t Random::NextUInt() {
  State& s = Current();
  // Uses the old x, so it must precede the shift of the words.
  const std::uint32_t t = s.x ^ (s.x << 11);
  s.x = s.y;
  s.y = s.z;
  s.z = s.w;
  s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
  return s.w;
}

float Random::value() {
  return static_cast<float>(NextUInt() & c_ValueMask) / c_ValueScale;
}

float Random::Range(float min, float max) {
  const float result = min + (max - min) * value();
  const float low = min < max ? min : max;
  const float high = min < max ? max : min;
  if (result < low) return low;
  if (result > high) return high;
  return result;
}

int Random::Range(int min, int max) {
  // Drawn before the equality test, so an empty range advances the sequence like any other.
  const std::uint32_t u = NextUInt();
  if (min == max) return min;
  // Range(5, 2) has distance 3 and yields 5, 4 or 3.
  return Offset(min, u % Distance(min, max), min < max);
}

int Random::RangeInclusive(int min, int max) {
  const std::uint32_t u = NextUInt();
  const int low = min < max ? min : max;
  const std::uint32_t span = Distance(min, max);
  // Here span + 1 would wrap to 0, and a modulo by zero is undefined.
  if (span == std::numeric_limits<std::uint32_t>::max()) return Offset(low, u, true);
  return Offset(low, u % (span + 1u), true);
}

glm::vec2 Random::insideUnitCircle() {
  for (;;) {
    // Separate statements fix the order of the two draws; as function arguments their order would
    // be unspecified.
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

glm::vec2 Random::onUnitCircle() {
  for (;;) {
    const glm::vec2 p = insideUnitCircle();
    const float squared = p.x * p.x + p.y * p.y;
    // Points too near the centre are drawn again, which also rules out a division by zero.
    if (squared > 1e-6f) return p / std::sqrt(squared);
  }
}

}  // namespace platform
