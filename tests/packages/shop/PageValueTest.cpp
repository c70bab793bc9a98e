/// @file A page's price formulas: the doubling curve and the authored equations.
#include "packages/shop/Expression.h"
#include "packages/shop/Page.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace shoptest {
namespace {

using Korvan::Shop::Expression;
using Korvan::Shop::Page;

// The curve is 400 * 2^(x - 1): 1 gives 400, 3 gives 1600, and -1 gives 100, so negative counts go
// on halving.
TEST(PageValueTest, PaymentAndRewardValuesDoubleWithEveryUnlockedItem) {
  struct Case {
    int unlockedItems;
    float value;
  };
  const Case cases[] = {{1, 400.0f}, {3, 1600.0f}, {0, 200.0f}, {2, 800.0f}, {-1, 100.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(Page::GetPaymentValue(c.unlockedItems), c.value) << c.unlockedItems;
    EXPECT_EQ(Page::GetRewardValue(c.unlockedItems), c.value) << c.unlockedItems;
  }
  // 400 * 2^199 is about 3 * 10^62, while a float ends near 3.4 * 10^38.
  EXPECT_TRUE(std::isinf(Page::GetPaymentValue(200))) << "past float's range, in single precision";
  // Taking 1 from the smallest int would overflow in int arithmetic; the expected result is a
  // power so small that it becomes 0.
  EXPECT_EQ(Page::GetPaymentValue(std::numeric_limits<int>::min()), 0.0f) << "no overflow in x - 1";
}

struct ValueCase {
  const char* equation;
  int x;
  double value;
};

class GetValueTest : public ::testing::TestWithParam<ValueCase> {
 protected:
  // Many cases are meant to fail and would fill the console with warnings. The switch is global,
  // so TearDown has to turn it back on.
  void SetUp() override { platform::Log::SetConsoleEnabled(false); }
  void TearDown() override { platform::Log::SetConsoleEnabled(true); }
};

TEST_P(GetValueTest, EvaluatesTheEquationWithXOrGivesZero) {
  const ValueCase& c = GetParam();
  EXPECT_DOUBLE_EQ(Page::GetValue(c.equation, c.x), c.value) << "'" << c.equation << "' x=" << c.x;
}

// Equal operators read from left to right: 8-3-2 gives 3, not 7, and 8/4/2 gives 1, not 4. The
// typographic case is 3 * 4 / 2 - 1 = 5. Products must be written out, so 2x and 3(4) do not read,
// and neither do exponents or a capital X.
INSTANTIATE_TEST_SUITE_P(
    Formulas, GetValueTest,
    ::testing::Values(
        // The authored default and ordinary arithmetic.
        ValueCase{"150*x + 150", 1, 300.0}, ValueCase{"150*x + 150", 0, 150.0},
        ValueCase{"150*x + 150", -2, -150.0}, ValueCase{"2+3*4", 0, 14.0},
        ValueCase{"2*3+4", 0, 10.0}, ValueCase{"8-3-2", 0, 3.0}, ValueCase{"8/4/2", 0, 1.0},
        ValueCase{"2*(x+1)", 3, 8.0}, ValueCase{" ( ( x ) ) ", 7, 7.0},
        ValueCase{"10/4", 0, 2.5}, ValueCase{"1.5*x", 2, 3.0}, ValueCase{".5+x", 1, 1.5},
        ValueCase{"5.", 0, 5.0}, ValueCase{"x*x*x", 10, 1000.0},
        // Unary signs, also stacked and after an operator.
        ValueCase{"-x", 2, -2.0}, ValueCase{"--x", 2, 2.0}, ValueCase{"3*-x", 2, -6.0},
        ValueCase{"-(x+1)*2", 1, -4.0}, ValueCase{"+x", 4, 4.0},
        // The typographic signs.
        ValueCase{"3 \u00d7 x \u00f7 2 \u2212 1", 4, 5.0},
        // Non-finite results give 0.
        ValueCase{"x/0", 1, 0.0}, ValueCase{"0/0", 0, 0.0},
        // Formulas that do not read give 0, never a partial value.
        ValueCase{"", 1, 0.0}, ValueCase{"   ", 1, 0.0}, ValueCase{"abc", 1, 0.0},
        ValueCase{"2x", 3, 0.0}, ValueCase{"3(4)", 0, 0.0}, ValueCase{"x x", 1, 0.0},
        ValueCase{"150*", 1, 0.0}, ValueCase{"*2", 1, 0.0}, ValueCase{"(1+2", 0, 0.0},
        ValueCase{"1+2)", 0, 0.0}, ValueCase{"1e3", 0, 0.0}, ValueCase{"1..2", 0, 0.0},
        ValueCase{"X+1", 1, 0.0}, ValueCase{"x^2", 2, 0.0}, ValueCase{"150*x + 150;", 1, 0.0}));

TEST(ExpressionTest, RefusesWhatItCannotReadAndSaysWhere) {
  std::string error;
  EXPECT_FALSE(Expression::Evaluate("150*x + y", 1.0, &error).has_value());
  // Positions count from 1, so the y is character 9. When the text simply ends, as in the next
  // case, the position is one past its last character.
  EXPECT_EQ(error, "missing a number at character 9");
  EXPECT_FALSE(Expression::Evaluate("(1", 1.0, &error).has_value());
  EXPECT_EQ(error, "missing ')' at character 3");
  EXPECT_FALSE(Expression::Evaluate("1 + 2 3", 1.0, &error).has_value());
  EXPECT_EQ(error, "missing an operator at character 7");
}

TEST(ExpressionTest, HostileInputIsRefusedWithoutExhaustingTheStack) {
  // Brackets and stacked signs both nest, so each needs the depth limit; recursion 100000 levels
  // deep could otherwise run out of stack.
  const std::string deep(100000, '(');
  EXPECT_FALSE(Expression::Evaluate(deep + "1", 0.0).has_value());
  EXPECT_FALSE(Expression::Evaluate(std::string(100000, '-') + "1", 0.0).has_value());
  // Exactly c_MaxDepth brackets must still read, which pins the limit as inclusive.
  const int depth = Expression::c_MaxDepth;
  EXPECT_EQ(Expression::Evaluate(std::string(depth, '(') + "1" + std::string(depth, ')'), 0.0), 1.0)
      << "as deep as allowed still reads";
  // A 1 followed by 400 zeros is 10^400, beyond double's largest value of about 1.8 * 10^308.
  EXPECT_FALSE(Expression::Evaluate("1" + std::string(400, '0'), 0.0).has_value())
      << "a number past double's range is refused, not turned into an infinity";
}

TEST(PageValueTest, AFormulaThatDoesNotReadIsReportedByName) {
  // Only the console is silenced; the capture still receives the warnings checked below.
  platform::Log::SetConsoleEnabled(false);
  platform::LogCapture log;
  EXPECT_EQ(Page::GetValue("150*x +", 2), 0.0);
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "Shop formula '150*x +' does not read"));
  // The caller sees the same 0 as for a formula that does not read, so only the log tells that the
  // division gave infinity.
  EXPECT_EQ(Page::GetValue("x/0", 2), 0.0);
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "Shop formula 'x/0' gives inf for x = 2"));
  platform::Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace shoptest
