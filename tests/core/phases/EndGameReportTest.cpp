/// @file The numbers of the end-of-game report.
#include "core/phases/EndGameReport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the pure helpers behind the report with plain numbers and no fixture. The input rate is
// rounded to four decimals, so 2 inputs in 3 s give 0.6667, and a game time that is zero, negative
// or not finite gives 0 instead of a division result.
TEST(EndGameReportTest, InputRateIsRoundedAndFiniteForEveryGameTime) {
  struct Case {
    int inputs;
    float gameTime;
    float rate;
  };
  for (const Case c : {Case{10, 3, 3.3333f}, Case{2, 3, 0.6667f}, Case{1, 8, 0.125f}, Case{0, 5, 0},
                       Case{7, 0, 0}, Case{7, -1, 0}, Case{7, NAN, 0}, Case{7, INFINITY, 0}}) {
    const float rate = EndGameReport::InputRate(c.inputs, c.gameTime);
    EXPECT_TRUE(std::isfinite(rate)) << c.inputs << " inputs in " << c.gameTime << " s";
    EXPECT_FLOAT_EQ(rate, c.rate) << c.inputs << " inputs in " << c.gameTime << " s";
  }
}

TEST(EndGameReportTest, GameTimeIsRoundedUpToWholeSeconds) {
  struct Case {
    float elapsed;
    float reported;
  };
  // Any started second counts in full: 0.01 s is reported as 1, while exactly 3 s stays 3.
  for (const Case c : {Case{12.2f, 13}, Case{3, 3}, Case{0.01f, 1}, Case{0, 0}}) {
    EXPECT_EQ(EndGameReport::GameTime(c.elapsed), c.reported) << c.elapsed << " s";
  }
}

TEST(EndGameReportTest, LevelTextHasThreeDigitsAndTheBonusPrefix) {
  // Indices start at 0 and the text at 1, so 11 becomes 012. Three digits are a minimum: 1233
  // gives "1234" uncut.
  EXPECT_EQ(EndGameReport::LevelText(true, 11), "Bonus_012");
  EXPECT_EQ(EndGameReport::LevelText(false, 2), "003");
  EXPECT_EQ(EndGameReport::LevelText(false, 1233), "1234");
  EXPECT_EQ(EndGameReport::LevelNumber(6), "007");
}

}  // namespace
