/// @file The global generator: pinned first draws, state save and restore, range bounds, shuffle.
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>
#include <set>
#include <vector>

#include "platform/log/Log.h"

namespace platform {
namespace {

// The generator is global, so it is reset before each test to ignore earlier draws and again
// afterwards so that nothing leaks into later tests.
class RandomTest : public testing::Test {
 protected:
  void SetUp() override { Random::Reset(); }
  void TearDown() override { Random::Reset(); }
};

// Reseeds the global generator. A caller that wants to compare its own state must read that state
// before calling this. Zero draws gives the state right after seeding.
Random::State StateAfter(int seed, int draws) {
  Random::InitState(seed);
  for (int i = 0; i < draws; ++i) Random::NextUInt();
  return Random::GetState();
}

// Also reseeds the global generator and leaves it count draws past the seed, so a test has to seed
// again before it continues with a sequence of its own.
std::vector<std::uint32_t> Draws(int seed, int count) {
  Random::InitState(seed);
  std::vector<std::uint32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(Random::NextUInt());
  return out;
}

// These values are part of the level format: changing any of them changes every generated level.
// Hand check of the first draw for seed 0: x = 0, y = 1, z = 1812433254 = 0x6C078966,
// w = z * 1812433253 + 1 = 0x714ACB3F (mod 2^32). t = x ^ (x << 11) = 0, so the new
// w = w ^ (w >> 19) = 0x714ACB3F ^ 0x00000E29 = 0x714AC516 = 1900725526.
TEST_F(RandomTest, FirstDrawsForFixedSeedsNeverChange) {
  struct Golden {
    int seed;
    std::vector<std::uint32_t> draws;
  };
  const std::vector<Golden> golden = {
      {0, {1900725526u, 1900725046u, 559298752u, 107093222u, 556206921u}},
      {1, {3690984874u, 2346916618u, 2899782266u, 2285563962u, 2890667570u}},
      {42, {4076870683u, 2922739962u, 1700172395u, 2620808347u, 1864723394u}},
      {-7, {2253860592u, 3560950474u, 372115262u, 671659174u, 387399673u}},
  };
  for (const Golden& g : golden) {
    EXPECT_EQ(Draws(g.seed, 5), g.draws) << "seed " << g.seed;
  }
  // Draws has moved the generator on, so seed again to look at the first draw.
  Random::InitState(42);
  EXPECT_EQ(Random::value(), 7195.0f / 8388607.0f) << "low 23 bits of 4076870683 over 2^23-1";
  Random::InitState(0);
  // Each roll is the draw modulo 100: the first two draws of seed 0, 1900725526 and 1900725046,
  // give 26 and 46.
  const std::vector<int> rolls = {26, 46, 52, 22, 21, 56, 74, 46};
  for (std::size_t i = 0; i < rolls.size(); ++i) {
    EXPECT_EQ(Random::Range(0, 100), rolls[i]) << "roll " << i << " of seed 0 (draw mod 100)";
  }
}

TEST_F(RandomTest, StartsAsSeedZeroAndStateRestoresTheSequence) {
  // Taken before Draws reseeds the generator. A braced list evaluates its elements from left to
  // right, so the two draws are stored in order.
  const std::vector<std::uint32_t> fresh = {Random::NextUInt(), Random::NextUInt()};
  EXPECT_EQ(fresh, Draws(0, 2)) << "the generator starts (and resets) as seed 0";

  Random::InitState(99);
  // One draw is used up first, so the saved state lies inside a sequence and is not just a fresh
  // seed.
  Random::NextUInt();
  const Random::State saved = Random::GetState();
  const std::vector<std::uint32_t> expected = {Random::NextUInt(), Random::NextUInt()};
  // Moves the generator to an unrelated state, so the match below can come only from SetState.
  Random::InitState(5);
  Random::SetState(saved);
  EXPECT_EQ((std::vector<std::uint32_t>{Random::NextUInt(), Random::NextUInt()}), expected);
}

TEST_F(RandomTest, AllZeroStateIsRefusedWithAWarning) {
  Log::SetConsoleEnabled(false);
  LogCapture capture;
  // With all words zero, the shifts and xors described above would produce zero for ever, so this
  // state must not be accepted.
  Random::SetState(Random::State{});
  EXPECT_TRUE(capture.Contains(LogLevel::WARNING, "all-zero"));
  Log::SetConsoleEnabled(true);
  // Read before StateAfter runs, because that call reseeds the generator.
  const Random::State after = Random::GetState();
  EXPECT_EQ(after, StateAfter(0, 0)) << "reset to seed 0";
}

TEST_F(RandomTest, ValueIncludesBothEnds) {
  // Checked by arithmetic, because a single draw hits the exact top only about once in 8 million.
  EXPECT_EQ(static_cast<float>(0x7FFFFF) / 8388607.0f, 1.0f) << "the largest draw maps to 1";
  Random::InitState(7);
  // Start at the opposite ends, so the first draws replace them.
  float low = 1.0f;
  float high = 0.0f;
  for (int i = 0; i < 100000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // With 100000 draws the smallest is expected near 0.00001, so these bounds are loose, and the
  // fixed seed makes the outcome repeatable.
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
}

struct IntRangeCase {
  int min;
  int max;
  int lowest;   // smallest possible result
  int highest;  // largest possible result
};

TEST_F(RandomTest, IntRangesHitEveryValueAndNeverTheExclusiveEnd) {
  // The second argument is the excluded one in either order: Range(3, 0) gives 1 to 3, and
  // Range(2, -2) gives -1 to 2. Equal ends return that value.
  const std::vector<IntRangeCase> cases = {
      {0, 3, 0, 2}, {-2, 2, -2, 1}, {5, 6, 5, 5}, {4, 4, 4, 4}, {3, 0, 1, 3}, {2, -2, -1, 2},
  };
  // Seeded once for all cases, so adding or moving a case changes the draws that later cases see.
  Random::InitState(123);
  for (const IntRangeCase& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.min, c.max));
    EXPECT_EQ(*seen.begin(), c.lowest) << "Range(" << c.min << ", " << c.max << ")";
    EXPECT_EQ(*seen.rbegin(), c.highest) << "Range(" << c.min << ", " << c.max << ")";
    // Together with the lowest and highest checks, the count proves there is no gap between them.
    EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1) << "every value reached";
  }
  for (int i = 0; i < 2000; ++i) {
    // The span INT_MAX - INT_MIN is 2^32 - 1, which does not fit in an int, so this covers the
    // widest span Range can be given.
    const int wide = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX) << "the widest range still excludes its end";
  }
}

TEST_F(RandomTest, InclusiveRangesReachBothEndsInEitherOrder) {
  Random::InitState(321);
  for (const auto& [a, b] : std::vector<std::pair<int, int>>{{0, 3}, {3, 0}, {-1, -1}}) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::RangeInclusive(a, b));
    EXPECT_EQ(*seen.begin(), std::min(a, b)) << "RangeInclusive(" << a << ", " << b << ")";
    EXPECT_EQ(*seen.rbegin(), std::max(a, b)) << "RangeInclusive(" << a << ", " << b << ")";
  }
  // Draws the raw value first and then reseeds, so RangeInclusive consumes the very same draw.
  const std::uint32_t raw = Draws(1, 1)[0];
  Random::InitState(1);
  // The full range holds 2^32 values, a count that wraps to 0 in 32 bits and could not serve as a
  // modulus. For seed 1 the draw 3690984874 becomes 3690984874 - 2147483648 = 1543501226.
  EXPECT_EQ(Random::RangeInclusive(INT_MIN, INT_MAX), static_cast<int>(raw + 0x80000000u))
      << "the full int range uses the draw itself, offset from INT_MIN";
}

TEST_F(RandomTest, FloatRangesStayInsideAndAcceptEitherOrder) {
  Random::InitState(9);
  for (int i = 0; i < 20000; ++i) {
    const float f = Random::Range(-0.1f, 0.3f);
    ASSERT_GE(f, -0.1f);
    ASSERT_LE(f, 0.3f);
    // The larger bound comes first here, and the result must still lie between 2 and 5.
    const float r = Random::Range(5.0f, 2.0f);
    ASSERT_GE(r, 2.0f);
    ASSERT_LE(r, 5.0f);
  }
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST_F(RandomTest, CirclePointsLieInsideOrOnTheCircle) {
  Random::InitState(11);
  for (int i = 0; i < 5000; ++i) {
    const glm::vec2 in = Random::insideUnitCircle();
    // No tolerance: a point even slightly outside the circle fails. The check for points on the
    // circle allows for float rounding.
    ASSERT_LE(in.x * in.x + in.y * in.y, 1.0f);
    const glm::vec2 on = Random::onUnitCircle();
    ASSERT_NEAR(on.x * on.x + on.y * on.y, 1.0f, 1e-5f);
  }
}

TEST_F(RandomTest, ShuffleIsADeterministicPermutation) {
  std::vector<int> items(20);
  // Fills in 0 to 19 in ascending order, so a sorted copy of the shuffled list can be compared
  // with items directly.
  std::iota(items.begin(), items.end(), 0);
  Random::InitState(2024);
  std::vector<int> first = items;
  Random::Shuffle(first);
  // The same seed again, because the first shuffle has used up draws.
  Random::InitState(2024);
  std::vector<int> second = items;
  Random::Shuffle(second);
  EXPECT_EQ(first, second) << "same seed, same order";
  EXPECT_NE(first, items) << "20 items left in place would be a broken shuffle";
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, items) << "a permutation: nothing lost or duplicated";

  // Pins the documented direction: the last slot swaps with Range(0, n) first.
  std::vector<int> three = {0, 1, 2};
  Random::InitState(0);
  Random::Shuffle(three);
  // Seed 0 draws 1900725526 (mod 3 = 1) then 1900725046 (mod 2 = 0):
  // swap(v[2], v[1]) -> {0, 2, 1}; swap(v[1], v[0]) -> {2, 0, 1}.
  EXPECT_EQ(three, (std::vector<int>{2, 0, 1}));
  // Taken before StateAfter reseeds. Three items use two draws, since the last remaining slot has
  // nothing left to swap with. An extra draw would shift every random result that follows a
  // shuffle.
  const Random::State after = Random::GetState();
  EXPECT_EQ(after, StateAfter(0, 2)) << "n - 1 draws";
}

}  // namespace
}  // namespace platform
