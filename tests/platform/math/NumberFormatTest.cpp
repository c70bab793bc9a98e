/// @file The number formatter against tables of formats, malformed formats and shortest float text.
#include "platform/math/NumberFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr double c_DoubleInf = std::numeric_limits<double>::infinity();

// Silences the console and captures every line for the length of a test.
class NumberFormatTest : public testing::Test {
 protected:
  // The console switch is shared by the whole log, so TearDown has to turn it back on for the
  // tests that follow.
  void SetUp() override { Log::SetConsoleEnabled(false); }
  void TearDown() override { Log::SetConsoleEnabled(true); }
  // GoogleTest builds a new fixture object for each test, so every test gets its own capture.
  LogCapture m_Log;
};

// The C++ type of each argument is part of the case: 0.1f and 0.1 may print differently, and -1 in
// hex depends on the width of int.
struct CompositeCase {
  std::string format;
  std::vector<FormatArg> args;
  std::string expected;
};

TEST_F(NumberFormatTest, CompositeFormatsMatchTheTable) {
  // Some rules the table pins: "{{" and "}}" print single braces, so "{{{0}}}" gives "{5}". A
  // trailing comma divides by 1000 (1234567 becomes 1234.567, then 1235), and a percent sign
  // multiplies by 100. Sections are chosen by sign, and the negative one prints the magnitude:
  // -1.25 becomes "(1.3)" without a minus. A positive alignment pads on the left and a negative
  // one on the right.
  const std::vector<CompositeCase> cases = {
      {"{0}", {42}, "42"},
      {"{0}", {-7}, "-7"},
      {"{0}", {1.5f}, "1.5"},
      {"{0}", {0.1f}, "0.1"},  // a float's shortest digits, not the double 0.100000001490116
      {"{0}", {2.0}, "2"},
      {"{0}", {1e20}, "1E+20"},
      {"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
      {"{0} of {1}", {3, 10}, "3 of 10"},
      {"{1}{0}", {"a", "b"}, "ba"},
      {"${0}", {250}, "$250"},
      {"{0}m", {12}, "12m"},
      {"x{0}", {3}, "x3"},
      {"{{{0}}}", {5}, "{5}"},
      {"{0:0}", {2.5}, "3"},  // halves away from zero, not to even
      {"{0:0}", {-2.5}, "-3"},
      {"{0:0.0}", {2.25}, "2.3"},
      {"{0:0.0}", {1.0f}, "1.0"},
      {"{0:0.00}", {1.005}, "1.01"},   // 15 significant digits first, as the runtime does
      {"{0:0.00}", {2.675f}, "2.68"},  // 7 for a float
      {"{0:000}", {7}, "007"},
      {"{0:00}", {123}, "123"},  // extra digits are never cut
      {"{0:##0}", {0}, "0"},
      {"{0:##0}", {45.6}, "46"},
      {"{0:#}", {0}, ""},
      {"{0:0.0#}", {1.5}, "1.5"},
      {"{0:0.0#}", {1.256}, "1.26"},
      {"{0:#,##0}", {1234567.0}, "1,234,567"},
      {"{0:0,}", {1234567}, "1235"},
      {"{0:0%}", {0.256}, "26%"},
      {"{0:(###) ###-####}", {5551234567LL}, "(555) 123-4567"},
      {"{0:0.0;(0.0);zero}", {-1.25}, "(1.3)"},
      {"{0:0.0;(0.0);zero}", {0}, "zero"},
      {"{0:D3}", {5}, "005"},
      {"{0:D3}", {-5}, "-005"},
      {"{0:D4}", {12345}, "12345"},
      {"{0:N0}", {1234567}, "1,234,567"},
      {"{0:N2}", {1234.5}, "1,234.50"},
      {"{0:F1}", {0.25}, "0.3"},
      {"{0:F1}", {-0.04}, "0.0"},  // rounds to zero: no minus sign
      {"{0:F0}", {0.5f}, "1"},
      {"{0:P1}", {0.256}, "25.6 %"},
      {"{0:E2}", {12345.0}, "1.23E+004"},
      {"{0:G3}", {1234.5}, "1.23E+03"},
      {"{0:X2}", {255}, "FF"},
      {"{0:x}", {-1}, "ffffffff"},  // two's complement of a 32-bit int
      {"{0,5}|", {42}, "   42|"},
      {"{0,-5}|", {42}, "42   |"},
      {"{0,6:0.0}", {3.14159}, "   3.1"},
      {"{0}", {true}, "True"},
      {"{0:0.0}", {"text"}, "text"},  // text ignores the pattern
      {"{0}", {std::nan("")}, "NaN"},
      {"{0:0.0}", {-c_DoubleInf}, "-Infinity"},
  };
  for (const CompositeCase& c : cases) {
    EXPECT_EQ(FormatCompositeArgs(c.format, c.args), c.expected) << "format \"" << c.format << '"';
  }
  EXPECT_EQ(m_Log.Lines().size(), 0u) << "well-formed formats log nothing";
}

TEST_F(NumberFormatTest, VariadicFormTakesEveryArgumentKind) {
  const std::string name = "Tower";
  // 12.25 is exact in binary, so the tie is real and rounds away from zero to 12.3. The character
  // must print as A and not as its numeric code.
  EXPECT_EQ(FormatComposite("{0}: {1:0.0}m, {2} coins, {3}", name, 12.25f, 300u, 'A'),
            "Tower: 12.3m, 300 coins, A");
  EXPECT_EQ(FormatComposite("no items"), "no items");
}

// The value is a double even for whole numbers, so "D3" with 7 shows that D accepts a double
// without a fraction.
struct PatternCase {
  double value;
  std::string pattern;
  std::string expected;
};

TEST_F(NumberFormatTest, BarePatternsMatchTheTable) {
  // Rounding 99.95 carries into a new digit and gives "100.0". The pattern ".00" adds no leading
  // zero to 0.5 yet still prints the 12 of 12.5. -0.4 rounds to zero and loses its sign, and an
  // empty pattern gives the shortest text.
  const std::vector<PatternCase> cases = {
      {7, "000", "007"}, {5, "00", "05"},         {0, "##0", "0"},         {2.25, "0.0", "2.3"},
      {7, "D3", "007"},  {42, "D4", "0042"},      {0.125, "0.00", "0.13"}, {-0.4, "0", "0"},
      {1.5, "", "1.5"},  {99.95, "0.0", "100.0"}, {0.5, ".00", ".50"},     {12.5, ".00", "12.50"},
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected)
        << c.value << " with \"" << c.pattern << '"';
  }
  EXPECT_EQ(FormatNumber(7, "000"), "007") << "integer overload";
  EXPECT_EQ(FormatNumber(2.45f, "F1"), "2.5") << "the float 2.45 shows as 2.450000";
  // Needs float handling: widened to double first, the value would show digits beyond 0.1.
  EXPECT_EQ(FormatNumber(0.1f, ""), "0.1");
  EXPECT_EQ(m_Log.Lines().size(), 0u);
}

// Expected is the text that must still come out, because a bad format neither throws nor returns
// nothing.
struct MalformedCase {
  std::string format;
  std::vector<FormatArg> args;
  std::string expected;
  std::string problem;  // a fragment of the one warning
};

TEST_F(NumberFormatTest, MalformedFormatsGiveBestEffortTextAndOneWarning) {
  // An item that cannot be resolved is copied as written, such as "{1}", while a bad specifier
  // falls back to the plain number. Sizes are capped: alignment 5000 gives a width of 1000 (999
  // spaces and the digit), and the oversized F and D precisions give 99 digits. D2 rounds 2.5 to
  // "03". "}{" has two problems but reports only the first.
  const std::vector<MalformedCase> cases = {
      {"{0", {5}, "{0", "never closed"},
      {"total {0} {", {5}, "total 5 {", "never closed"},
      {"abc}", {}, "abc}", "closes nothing"},
      {"}{", {}, "}{", "closes nothing"},
      {"{1}", {5}, "{1}", "argument 1 is missing"},
      {"{0}", {}, "{0}", "argument 0 is missing"},
      {"{x}", {5}, "{x}", "no valid argument index"},
      {"{-1}", {5}, "{-1}", "no valid argument index"},
      {"{}", {5}, "{}", "no valid argument index"},
      {"{99999999999999999999}", {5}, "{99999999999999999999}", "no valid argument index"},
      {"{0,x}", {5}, "{0,x}", "bad alignment"},
      {"{0,5000}", {1}, std::string(999, ' ') + "1", "alignment"},
      {"{0:Q}", {5}, "5", "unknown format specifier 'Q'"},
      {"{0:Q3}", {2.5}, "2.5", "unknown format specifier"},
      {"{0:F1000}", {1.5}, "1.5" + std::string(98, '0'), "precision"},
      {"{0:D99999999999}", {5}, std::string(98, '0') + "5", "precision"},
      {"{0:D2}", {2.5}, "03", "needs an integer"},
      {"{0:X}", {1e30}, "1E+30", "fits in 64 bits"},
      {"{0:0.0E+0}", {1.5}, "1.5E+0", "exponent"},
      {"{0:'abc}", {1}, "abc", "not closed"},
      {"{0:0\\}", {1}, "1", "escapes nothing"},
      {"{0:0;1;2;3}", {5}, "5", "more than three"},
  };
  for (const MalformedCase& c : cases) {
    // Emptied before each case, so the count of one below belongs to this format alone.
    m_Log.Clear();
    EXPECT_EQ(FormatCompositeArgs(c.format, c.args), c.expected) << "format \"" << c.format << '"';
    const std::vector<LogLine> lines = m_Log.Lines();
    // Fatal, because the checks below read lines[0].
    ASSERT_EQ(lines.size(), 1u) << "exactly one warning for \"" << c.format << '"';
    EXPECT_EQ(lines[0].level, LogLevel::WARNING);
    // The full format must appear in the message, so a reader of the log can find the text that
    // caused it.
    EXPECT_NE(lines[0].text.find(c.format), std::string::npos)
        << "the warning names the format: " << lines[0].text;
    EXPECT_NE(lines[0].text.find(c.problem), std::string::npos)
        << "expected \"" << c.problem << "\" in: " << lines[0].text;
  }
}

TEST_F(NumberFormatTest, BarePatternProblemsAreLoggedOnce) {
  EXPECT_EQ(FormatNumber(5, "Z9"), "5");
  EXPECT_TRUE(m_Log.Contains(LogLevel::WARNING, "\"Z9\""));
  // Counts warnings for the single call above, so the fallback must not warn a second time while
  // printing the number.
  EXPECT_EQ(m_Log.Count(LogLevel::WARNING), 1);
}

struct ShortestCase {
  float value;
  std::string expected;
};

TEST_F(NumberFormatTest, ShortestFloatIsShortAndReadsBack) {
  // The text is the shortest that reads back, not the exact stored value: 123456789.0f is stored
  // as 123456792 but prints as 123456790. In the same way the smallest denormal, about 1.4E-45,
  // needs only "1E-45". Negative zero keeps its sign here, unlike a number that a pattern rounds
  // to zero. Small values switch to exponent form between 0.00001 and 1E-07.
  const std::vector<ShortestCase> cases = {
      {1.5f, "1.5"},
      {2.0f, "2"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.33333334"},
      {-0.0f, "-0"},
      {100000.0f, "100000"},
      {1e20f, "1E+20"},
      {1e-7f, "1E-07"},
      {0.00001f, "0.00001"},
      {123456789.0f, "123456790"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {std::numeric_limits<float>::denorm_min(), "1E-45"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {std::nanf(""), "NaN"},
  };
  for (const ShortestCase& c : cases) EXPECT_EQ(ShortestFloat(c.value), c.expected);

  // A spread of bit patterns over the whole float range must read back exactly.
  for (std::uint32_t i = 0; i < 200000; ++i) {
    // Multiplying by an odd constant modulo 2^32 never maps two indices to the same pattern, so
    // all 200000 are different. They are spread over both signs and many exponents.
    const float value = std::bit_cast<float>(i * 2654435761u);
    // Infinities and NaNs are skipped; the text "NaN" could not bring back the exact bits of each
    // NaN.
    if (!std::isfinite(value)) continue;
    const std::string text = ShortestFloat(value);
    // Comparing bits and not values also tells -0 from 0.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(std::strtof(text.c_str(), nullptr)),
              std::bit_cast<std::uint32_t>(value))
        << "\"" << text << "\" does not read back";
  }
  // In double arithmetic the sum is not the double nearest 0.3, and it takes 17 significant digits
  // to show that.
  EXPECT_EQ(ShortestDouble(0.1 + 0.2), "0.30000000000000004");
}

}  // namespace
}  // namespace platform
