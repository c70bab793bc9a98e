/// @file The engine's one global seeded random generator. Its algorithm and every conversion
/// below are part of the level format: the same seed must build the same level forever, on
/// every platform, so none of this may change.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

/// The global generator. Main thread only.
///
/// Algorithm: Marsaglia's xorshift128 on four 32-bit unsigned words (all arithmetic mod 2^32).
///   Seeding, InitState(seed):  x = uint32(seed); y = x * 1812433253 + 1;
///                              z = y * 1812433253 + 1; w = z * 1812433253 + 1.
///   One draw, NextUInt():      t = x ^ (x << 11); x = y; y = z; z = w;
///                              w = w ^ (w >> 19) ^ t ^ (t >> 8); the result is the new w.
/// Conversions (each call below makes exactly one draw unless it says otherwise):
///   value():             float(u & 0x7FFFFF) / 8388607.0f, the low 23 bits over 2^23 - 1:
///                        2^23 evenly spaced values from 0 to 1, BOTH ends included. The
///                        numerator is exact in a float and the division is one IEEE rounding.
///   Range(float a, b):   a + (b - a) * value() in float, then clamped into [min(a,b), max(a,b)]
///                        so rounding can never leave the range; both ends are reachable.
///   Range(int a, b):     span = uint32(b - a) computed as |b - a| without overflow;
///                        a < b:  a + (u mod span), in [a, b) (b exclusive);
///                        a > b:  a - (u mod span), in (b, a] (counts down; a is reachable,
///                                b never is, so the rule "first inclusive, second exclusive"
///                                holds both ways);
///                        a == b: a (the draw is still made).
///                        The modulo has a bias of at most span / 2^32, kept for compatibility.
///   RangeInclusive(a, b): [min(a,b), max(a,b)], lo + (u mod (hi - lo + 1)); the full int
///                        range uses u itself.
///   insideUnitCircle():  x = Range(-1f, 1f), y = Range(-1f, 1f) repeated until
///                        x*x + y*y <= 1 (rejection: no sin/cos, so every platform agrees
///                        bit for bit; about 2.55 draws per call on average).
///   onUnitCircle():      insideUnitCircle() until its squared length exceeds 1e-6, then divided
///                        by its length (sqrt is correctly rounded everywhere).
///   Shuffle(v):          Fisher-Yates from the back: for i = n-1 down to 1,
///                        j = Range(0, i + 1), swap(v[i], v[j]); n - 1 draws.
/// At program start the generator is in the state of InitState(0); nothing seeds it from the
/// clock behind the game's back.
class Random {
 public:
  /// The four words of xorshift128; saving and restoring them resumes the exact sequence.
  struct State {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t z = 0;
    std::uint32_t w = 0;
    friend constexpr bool operator==(const State&, const State&) = default;
  };

  static void InitState(int seed);
  /// Back to InitState(0), for tests and a fresh run.
  static void Reset();
  static State GetState();
  /// Restores a saved state. The all-zero state would repeat 0 forever, so it is refused with a
  /// warning and the generator is reset instead.
  static void SetState(const State& state);

  /// The raw 32-bit draw everything else is built on.
  static std::uint32_t NextUInt();
  /// Float in [0, 1], 1 included.
  static float value();
  /// Float between min and max, both included (either order).
  static float Range(float min, float max);
  /// Int from min (included) towards max (excluded); min when they are equal.
  static int Range(int min, int max);
  /// Int between min and max, both included (either order).
  static int RangeInclusive(int min, int max);
  /// A point in or on the unit circle, uniformly spread.
  static glm::vec2 insideUnitCircle();
  /// A point on the unit circle, uniformly spread in angle.
  static glm::vec2 onUnitCircle();

  /// Permutes items in place (Fisher-Yates from the back, see above).
  template <class T>
  static void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      const std::size_t j = static_cast<std::size_t>(Range(0, static_cast<int>(i)));
      using std::swap;
      swap(items[i - 1], items[j]);
    }
  }
};

}  // namespace platform
