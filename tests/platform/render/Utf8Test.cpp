/// @file UTF-8 decoding, including the malformed input text files can bring.
#include "platform/render/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Runs DecodeUtf8 over a table of byte strings, well-formed and broken, and compares the code
// points. Malformed input never fails the call: it yields replacement characters and decoding goes
// on.
TEST(Utf8Test, DecodesAndReplacesMalformedSequences) {
  struct Case {
    std::string name;
    std::string bytes;
    std::u32string expected;
  };
  constexpr char32_t R = c_ReplacementCharacter;
  // In the malformed rows each bad byte gives its own replacement, so the cut-off E2 82 yields
  // two, and valid text around it survives.
  const std::vector<Case> cases = {
      {"ascii", "Tower 12m", U"Tower 12m"},
      {"two bytes", "H\xC3\xB6he", U"H\u00F6he"},
      {"three bytes", "\xE2\x82\xAC 5", U"\u20AC 5"},
      {"four bytes", "\xF0\x9F\x8F\x86", U"\U0001F3C6"},
      {"lone continuation byte", "a\x80z", {U'a', R, U'z'}},
      {"truncated at the end", "ok\xE2\x82", {U'o', U'k', R, R}},
      {"overlong slash", "\xC0\xAF", {R, R}},
      {"surrogate half", "\xED\xA0\x80", {R, R, R}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"invalid lead byte", "\xFF!", {R, U'!'}},
      {"empty", "", U""},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

}  // namespace
}  // namespace platform
