/// @file ScaledCoinReward: income-scaled coin rewards rounded up without the float error's coin.
#include "core/rewards/CoinReward.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// The income upgrade's value is 1 + 0.1 a step, summed in float: 13 steps read 2.3000002 and 2
// steps 1.2000000 (1.1 reads 1.10000002 even in double), whose products with whole coin values land just above a whole number, so a
// plain ceiling of the product pays a coin too many.
float SteppedIncome(int steps) { return 1.0f + 0.1f * static_cast<float>(steps); }

TEST(CoinRewardTest, PaysTheProductRoundedUpAndWholeProductsExactly) {
  struct Case {
    int base;
    double income;
    int coins;
  };
  for (const Case& c : {Case{10, 1.25f, 13}, Case{10, SteppedIncome(1), 11}, Case{10, 1.0 + 0.1, 11},
                        Case{10, SteppedIncome(13), 23}, Case{25, SteppedIncome(2), 30}, Case{10, 1.0f, 10},
                        Case{10, 1.01f, 11}, Case{7, 1.5f, 11}, Case{0, 3.0f, 0}, Case{100, SteppedIncome(3), 130}}) {
    EXPECT_EQ(ScaledCoinReward(c.base, c.income), c.coins) << c.base << " x " << c.income;
  }
  // What the plain ceiling paid, which is the fault mended here.
  volatile float high = SteppedIncome(13);
  volatile float low = SteppedIncome(2);
  // Widening the float to double keeps its error: 1.10000002 x 10 is 11.0000002.
  volatile double tenth = SteppedIncome(1);
  EXPECT_EQ(static_cast<int>(std::ceil(high * 10.0f)), 24);
  EXPECT_EQ(static_cast<int>(std::ceil(low * 25.0f)), 31);
  EXPECT_EQ(static_cast<int>(std::ceil(tenth * 10.0)), 12);
}

TEST(CoinRewardTest, HoldsTheIntRangeAndRefusesNotANumber) {
  EXPECT_EQ(ScaledCoinReward(2e9, 10.0), INT_MAX);
  EXPECT_EQ(ScaledCoinReward(-2e9, 10.0), INT_MIN);
  EXPECT_EQ(ScaledCoinReward(10, std::numeric_limits<double>::infinity()), INT_MAX);
  platform::LogCapture log;
  EXPECT_EQ(ScaledCoinReward(10, std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "is not a number"));
}

}  // namespace
