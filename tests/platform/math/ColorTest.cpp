/// @file Colour hex parsing and printing, byte quantisation, HSV, blends and operators.
#include "platform/math/Color.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

// Expected colours are held as bytes, so a parsed colour is compared after quantising and not on
// its raw floats.
struct HexCase {
  std::string text;
  std::optional<Color32> expected;  // nullopt: must be rejected
};

TEST(ColorTest, FromHexParsesEveryLengthAndRejectsTheRest) {
  // Short forms double each digit: "#F80" reads as FF 88 00, which is 255, 136, 0, and "#F808"
  // adds alpha 88 = 136. Without alpha digits the result is opaque, 255.
  const std::vector<HexCase> cases = {
      {"#FF8000", Color32(255, 128, 0, 255)},
      {"#ff8000", Color32(255, 128, 0, 255)},
      {"#FF800080", Color32(255, 128, 0, 128)},
      {"#F80", Color32(255, 136, 0, 255)},
      {"#F808", Color32(255, 136, 0, 136)},
      {"#00000000", Color32(0, 0, 0, 0)},
      {"#aBcDeF", Color32(0xAB, 0xCD, 0xEF, 255)},
      {"FF8000", std::nullopt},  // no '#'
      {"#", std::nullopt},
      {"", std::nullopt},
      {"#FF800", std::nullopt},      // 5 digits
      {"#FF8000800", std::nullopt},  // 9 digits
      {"#GG8000", std::nullopt},
      {"#FF 000", std::nullopt},
      {" #FF8000", std::nullopt},
      {"#FF8000 ", std::nullopt},
      {"#-F8000", std::nullopt},
      {"#0x8000", std::nullopt},
  };
  for (const HexCase& c : cases) {
    const std::optional<Color> parsed = Color::FromHex(c.text);
    if (!c.expected) {
      EXPECT_FALSE(parsed.has_value()) << '"' << c.text << "\" should be rejected";
      continue;
    }
    // Stops the test here, because the next line dereferences the optional.
    ASSERT_TRUE(parsed.has_value()) << '"' << c.text << "\" should parse";
    EXPECT_EQ(Color32::FromColor(*parsed), *c.expected) << '"' << c.text << '"';
  }
}

TEST(ColorTest, HexRoundTripsThroughBytes) {
  // All five texts carry eight upper-case digits, the form ToHex() prints when it is called
  // without an argument.
  for (const std::string text : {"#000000FF", "#FFFFFFFF", "#12345678", "#FF800080", "#7F7F7F7F"}) {
    EXPECT_EQ(Color::FromHex(text)->ToHex(), text);
  }
  EXPECT_EQ(Color(1.0f, 0.5f, 0.0f, 0.25f).ToHex(false), "#FF8000") << "0.5 * 255 = 127.5 -> 128";
  EXPECT_EQ(Color(2.0f, -1.0f, 0.0f).ToHex(), "#FF0000FF") << "channels clamp before quantising";
}

TEST(ColorTest, ByteConversionRoundsAndClamps) {
  // Per channel: 0.5 * 255 = 127.5 rounds up to 128, 1.5 clamps to 255, -0.2 clamps to 0, and
  // 0.002 * 255 = 0.51 rounds to 1.
  EXPECT_EQ(Color32::FromColor(Color(0.5f, 1.5f, -0.2f, 0.002f)), Color32(128, 255, 0, 1));
  EXPECT_EQ(Color32(51, 102, 153, 204).ToColor(), Color(0.2f, 0.4f, 0.6f, 0.8f));
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would never
  // end.
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    ASSERT_EQ(Color32::FromColor(Color32(byte, byte, byte, byte).ToColor()).r, byte)
        << "byte " << b << " must survive the trip through float";
  }
}

TEST(ColorTest, DefaultIsOpaqueWhiteAndConstantsAreDistinct) {
  EXPECT_EQ(Color(), Color::White());
  EXPECT_EQ(Color32(), Color32(255, 255, 255, 255));
  EXPECT_EQ(Color::Clear().a, 0.0f);
  EXPECT_EQ(Color::Black().a, 1.0f);
  // Yellow is the softer FFEB04, not pure FFFF00.
  EXPECT_EQ(Color::Yellow().ToHex(false), "#FFEB04");
  EXPECT_NE(Color::Red(), Color::Magenta());
}

TEST(ColorTest, LerpClampsAndOperatorsWorkPerChannel) {
  const Color mid = Color::Lerp(Color::Black(), Color::White(), 0.5f);
  EXPECT_EQ(mid, Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
  // Each channel goes from 0 to 0.5 and on past it: 0 + 2 * (0.5 - 0) = 1, alpha included.
  EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color(0.5f, 0.5f, 0.5f, 0.5f), 2.0f),
            Color::White());
  EXPECT_EQ(Color(1.0f, 0.5f, 0.25f, 1.0f) * Color(0.5f, 0.5f, 0.5f, 0.5f),
            Color(0.5f, 0.25f, 0.125f, 0.5f));
  EXPECT_EQ(2.0f * Color(0.25f, 0.5f, 0.0f, 0.5f), Color(0.5f, 1.0f, 0.0f, 1.0f));
  EXPECT_EQ(Color::Red().WithAlpha(0.5f), Color(1.0f, 0.0f, 0.0f, 0.5f));
}

// Hue is a fraction of a full turn, so green is 1/3 and not 120 degrees.
struct HsvCase {
  Color rgb;
  HSV hsv;
};

TEST(ColorTest, HsvConvertsBothWays) {
  // For (0.25, 0.25, 0.5), v is the largest channel 0.5 and s is (0.5 - 0.25) / 0.5 = 0.5. Greys
  // have no hue, so the table pins it to 0, and black must also give s = 0 although its largest
  // channel is 0.
  const std::vector<HsvCase> cases = {
      {Color::Red(), {0.0f, 1.0f, 1.0f}},
      {Color::Green(), {1.0f / 3.0f, 1.0f, 1.0f}},
      {Color::Blue(), {2.0f / 3.0f, 1.0f, 1.0f}},
      {Color::Magenta(), {5.0f / 6.0f, 1.0f, 1.0f}},
      {Color(0.5f, 0.25f, 0.25f), {0.0f, 0.5f, 0.5f}},
      {Color(0.25f, 0.25f, 0.5f), {2.0f / 3.0f, 0.5f, 0.5f}},
      {Color::Gray(), {0.0f, 0.0f, 0.5f}},
      {Color::Black(), {0.0f, 0.0f, 0.0f}},
  };
  for (const HsvCase& c : cases) {
    const HSV hsv = Color::RGBToHSV(c.rgb);
    EXPECT_NEAR(hsv.h, c.hsv.h, 1e-6f) << c.rgb.ToHex();
    EXPECT_NEAR(hsv.s, c.hsv.s, 1e-6f) << c.rgb.ToHex();
    EXPECT_NEAR(hsv.v, c.hsv.v, 1e-6f) << c.rgb.ToHex();
    // Starts from the table's HSV and not from the value just computed, so an error in one
    // direction cannot cancel an error in the other.
    const Color back = Color::HSVToRGB(c.hsv.h, c.hsv.s, c.hsv.v);
    EXPECT_EQ(back.ToHex(), c.rgb.ToHex()) << "back from hue " << c.hsv.h;
  }
  EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::Red()) << "hue 1 is red again";
  // A hue past 1 wraps, so 1.25 means the same as 0.25.
  EXPECT_EQ(Color::HSVToRGB(1.25f, 1.0f, 1.0f).ToHex(), Color::HSVToRGB(0.25f, 1.0f, 1.0f).ToHex());
}

}  // namespace
}  // namespace platform
