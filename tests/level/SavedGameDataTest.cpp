/// @file The saved game's text: what is written, what is read back, and what a damaged text gives.
#include "level/progression/SavedGameData.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace leveltest {
namespace {

/// The record of the example every version of the game must read.
constexpr const char* c_ExampleRecord =
    R"({"m_CurrentLevel":12,"m_LastLevelAttempts":0,"m_Stars":0,"m_BestScore":0.0,"m_ExoticLevelIndex":1,)"
    R"("m_LastSpecialPowerUps":{"m_LastBomb":5,"m_LastNoGravity":0,"m_LastShrapnel":7,"m_LastStructure":9},)"
    R"("m_CurrentStructureSkinRuns":2})";

// Compares field by field with EXPECT, so one mismatch doesn't hide the next. The context is the
// JSON text, printed with each failure. A field added to the record needs a line here too, or the
// round trip below would not notice its loss.
void ExpectSameRecord(const SavedGameData& a, const SavedGameData& b, const std::string& context) {
  EXPECT_EQ(a.m_CurrentLevel, b.m_CurrentLevel) << context;
  EXPECT_EQ(a.m_LastLevelAttempts, b.m_LastLevelAttempts) << context;
  EXPECT_EQ(a.m_Stars, b.m_Stars) << context;
  // Exact equality matters here: EXPECT_FLOAT_EQ accepts a few ULPs of difference and would let
  // denorm_min read back as 0.
  EXPECT_EQ(a.m_BestScore, b.m_BestScore) << context;
  EXPECT_EQ(a.m_ExoticLevelIndex, b.m_ExoticLevelIndex) << context;
  EXPECT_EQ(a.m_LastSpecialPowerUps.m_LastBomb, b.m_LastSpecialPowerUps.m_LastBomb) << context;
  EXPECT_EQ(a.m_LastSpecialPowerUps.m_LastNoGravity, b.m_LastSpecialPowerUps.m_LastNoGravity) << context;
  EXPECT_EQ(a.m_LastSpecialPowerUps.m_LastShrapnel, b.m_LastSpecialPowerUps.m_LastShrapnel) << context;
  EXPECT_EQ(a.m_LastSpecialPowerUps.m_LastStructure, b.m_LastSpecialPowerUps.m_LastStructure) << context;
  EXPECT_EQ(a.m_CurrentStructureSkinRuns, b.m_CurrentStructureSkinRuns) << context;
}

// Attempts, stars, no-gravity and shrapnel keep the values of a new record; a test that needs
// others sets them on the result.
SavedGameData Record(int level, float best, int exotic, int bomb, int skins) {
  SavedGameData data;
  data.m_CurrentLevel = level;
  data.m_BestScore = best;
  data.m_ExoticLevelIndex = exotic;
  data.m_LastSpecialPowerUps.m_LastBomb = bomb;
  // Differs from the bomb by one, so swapping the two fields would show: bomb 5 gives structure 6,
  // bomb -1 gives 0. Passing the largest int as bomb would overflow.
  data.m_LastSpecialPowerUps.m_LastStructure = bomb + 1;
  data.m_CurrentStructureSkinRuns = skins;
  return data;
}

TEST(SavedGameDataTest, EveryRecordReadsBackAsWritten) {
  // Covers the new record, ordinary values and the extremes of int and float. The bomb of -1 has
  // to read back without a problem, although a level of -4 is refused in the damaged cases below.
  const SavedGameData cases[] = {
      SavedGameData(),
      Record(12, 0.0f, 1, 5, 2),
      Record(45, 3.3f, 7, 44, 0),
      Record(std::numeric_limits<int>::max(), 1.0e30f, std::numeric_limits<int>::max(), -1, 9),
      Record(1, std::numeric_limits<float>::denorm_min(), 0, 0, 1),
  };
  for (const SavedGameData& written : cases) {
    const std::string text = written.ToText();
    const SavedGameRead read = SavedGameData::Read(text);
    // The message is built only when the check fails; testing empty() first keeps front() off an
    // empty list.
    EXPECT_FALSE(read.Damaged()) << text << ": " << (read.problems.empty() ? "" : read.problems.front());
    ExpectSameRecord(read.data, written, text);
  }
  // Keys in field order, nested as the record is; a float written as its shortest decimal.
  const std::string text = Record(12, 3.3f, 1, 5, 2).ToText();
  // Pins the exact text, which a round trip can't: 3.3f widened to double would print as
  // 3.299999952316284 and still read back as the same float.
  EXPECT_EQ(text,
            R"({"m_CurrentLevel":12,"m_LastLevelAttempts":0,"m_Stars":0,"m_BestScore":3.3,"m_ExoticLevelIndex":1,)"
            R"("m_LastSpecialPowerUps":{"m_LastBomb":5,"m_LastNoGravity":0,"m_LastShrapnel":0,"m_LastStructure":6},)"
            R"("m_CurrentStructureSkinRuns":2})");
}

// Reads literal texts instead of ToText() output. If writer and reader both renamed a key, a round
// trip would still pass, but records already saved would lose that field.
TEST(SavedGameDataTest, TheExampleRecordAndOtherWritersAreRead) {
  const SavedGameRead example = SavedGameData::Read(c_ExampleRecord);
  EXPECT_FALSE(example.Damaged());
  EXPECT_EQ(example.data.m_CurrentLevel, 12);
  EXPECT_EQ(example.data.m_ExoticLevelIndex, 1);
  EXPECT_EQ(example.data.m_LastSpecialPowerUps.m_LastShrapnel, 7);
  EXPECT_EQ(example.data.m_LastSpecialPowerUps.m_LastStructure, 9);
  EXPECT_EQ(example.data.m_CurrentStructureSkinRuns, 2);
  // Another field order, whitespace, whole numbers written with a fraction, extra keys.
  const SavedGameRead other = SavedGameData::Read(
      "{ \"m_CurrentStructureSkinRuns\" : 2,\n \"m_LastSpecialPowerUps\": {\"m_LastStructure\": 9, \"m_LastBomb\": 5.0,"
      " \"m_LastNoGravity\": 0, \"m_LastShrapnel\": 7, \"m_Future\": [1]}, \"m_ExoticLevelIndex\": 1,"
      " \"m_BestScore\": 12, \"m_Stars\": 0, \"m_LastLevelAttempts\": 0, \"m_CurrentLevel\": 12.0,"
      " \"m_Unknown\": {\"a\": 1} }");
  // Unknown keys, at the top (m_Unknown) or nested (m_Future), must not count as damage, and 12.0
  // and 5.0 pass as whole numbers, unlike the 12.5 refused in the next test.
  EXPECT_FALSE(other.Damaged()) << (other.problems.empty() ? "" : other.problems.front());
  EXPECT_EQ(other.data.m_CurrentLevel, 12);
  EXPECT_EQ(other.data.m_LastSpecialPowerUps.m_LastBomb, 5);
  EXPECT_FLOAT_EQ(other.data.m_BestScore, 12.0f);
}

// A damaged text never stops the game: each field that cannot be read keeps its new-game value
// and is named among the problems; whatever can be read is kept.
TEST(SavedGameDataTest, ADamagedTextKeepsWhatCanBeRead) {
  // One damaged text with the level, exotic index and best score expected from it. The problem is
  // a fragment that at least one reported problem must contain; the text may cause others as well.
  struct Case {
    const char* name;
    std::string text;
    int level;
    int exotic;
    float best;
    const char* problem;
  };
  // A std::string copy, so that the truncated cases can be cut with find and substr. The -1 also
  // drops the key's opening quote, leaving a text that ends in "12,"; the +10 stops inside the
  // key, at "m_LastShra".
  const std::string example = c_ExampleRecord;
  // The comma decides whether a torn number counts. A text ending in "12," keeps level 12, but one
  // ending in a bare 12 gives 0, since it might be the start of 123. In the out-of-range case the
  // level, the best score (1e300 exceeds a float) and the exotic index (99999999999 exceeds a
  // 32-bit int) all fall back to 0, while only the level's message is checked.
  const Case cases[] = {
      {"garbage", "\x7f\x45LF\x02\x01\x01", 0, 0, 0.0f, "not JSON"},
      {"not an object", "[12, 1]", 0, 0, 0.0f, "not a JSON object"},
      {"a bare number", "12", 0, 0, 0.0f, "not a JSON object"},
      {"empty", "", 0, 0, 0.0f, "empty"},
      {"blank", " \n\t", 0, 0, 0.0f, "empty"},
      {"truncated after the level", example.substr(0, example.find("m_LastLevelAttempts") - 1), 12, 0, 0.0f,
       "cut short"},
      {"truncated inside the special power-ups", example.substr(0, example.find("m_LastShrapnel") + 10), 12, 1,
       0.0f, "cut short"},
      {"truncated inside the level number", R"({"m_ExoticLevelIndex":3,"m_CurrentLevel":12)", 0, 3, 0.0f,
       "cut short"},
      {"wrong types",
       R"({"m_CurrentLevel":"12","m_LastLevelAttempts":0,"m_Stars":0,"m_BestScore":"high","m_ExoticLevelIndex":true,)"
       R"("m_LastSpecialPowerUps":[5],"m_CurrentStructureSkinRuns":2})",
       0, 0, 0.0f, "'m_CurrentLevel' is not a whole number"},
      {"a fraction", R"({"m_CurrentLevel":12.5,"m_LastLevelAttempts":0,"m_Stars":0,"m_BestScore":1,)"
                     R"("m_ExoticLevelIndex":1,"m_LastSpecialPowerUps":{"m_LastBomb":0,"m_LastNoGravity":0,)"
                     R"("m_LastShrapnel":0,"m_LastStructure":0},"m_CurrentStructureSkinRuns":0})",
       0, 1, 1.0f, "'m_CurrentLevel' is not a whole number (12.5)"},
      {"out of range", R"({"m_CurrentLevel":-4,"m_LastLevelAttempts":0,"m_Stars":0,"m_BestScore":1e300,)"
                       R"("m_ExoticLevelIndex":99999999999,"m_LastSpecialPowerUps":{"m_LastBomb":0,)"
                       R"("m_LastNoGravity":0,"m_LastShrapnel":0,"m_LastStructure":0},"m_CurrentStructureSkinRuns":0})",
       0, 0, 0.0f, "'m_CurrentLevel' is -4, below 0"},
      {"missing fields", R"({"m_CurrentLevel":30,"m_BestScore":2.5})", 30, 0, 2.5f, "'m_ExoticLevelIndex' is missing"},
      {"a missing nested field",
       R"({"m_CurrentLevel":3,"m_LastLevelAttempts":0,"m_Stars":0,"m_BestScore":0,"m_ExoticLevelIndex":0,)"
       R"("m_LastSpecialPowerUps":{"m_LastBomb":1},"m_CurrentStructureSkinRuns":0})",
       3, 0, 0.0f, "'m_LastSpecialPowerUps.m_LastShrapnel' is missing"},
  };
  for (const Case& c : cases) {
    const SavedGameRead read = SavedGameData::Read(c.text);
    // ASSERT rather than EXPECT: the last message of the loop calls problems.front(), which needs
    // at least one problem. A failure here therefore also skips the remaining cases.
    ASSERT_TRUE(read.Damaged()) << c.name;
    EXPECT_EQ(read.data.m_CurrentLevel, c.level) << c.name;
    EXPECT_EQ(read.data.m_ExoticLevelIndex, c.exotic) << c.name;
    EXPECT_FLOAT_EQ(read.data.m_BestScore, c.best) << c.name;
    bool named = false;
    // Looks through the whole list, because the expected problem need not be the first one
    // reported.
    for (const std::string& problem : read.problems) named = named || problem.find(c.problem) != std::string::npos;
    EXPECT_TRUE(named) << c.name << ": " << read.problems.front();
  }
}

// A tear can fall anywhere: the record read from any prefix holds only values the whole record
// holds (or new-game values), never a number cut short ("12" torn to "1").
TEST(SavedGameDataTest, EveryPrefixOfARecordReadsAsPartOfIt) {
  // Numbers of several digits make a tear visible: 1234 cut to 1, 12 or 123 equals neither the
  // whole value nor the new-game 0, and 56.5 cut to 56 is caught likewise.
  SavedGameData whole = Record(1234, 56.5f, 78, 910, 11);
  whole.m_LastLevelAttempts = 3;
  const std::string text = whole.ToText();
  const SavedGameData fresh;
  // Starts at the empty text and stops one short of the full one, which is undamaged. The longest
  // prefix lacks only the closing brace and must still be reported.
  for (std::size_t length = 0; length < text.size(); ++length) {
    // The view ends at the cut, but the rest of the record still follows it in memory. A reader
    // that ran past the view's length would find the missing digits and fail the Damaged() check.
    const SavedGameRead read = SavedGameData::Read(std::string_view(text).substr(0, length));
    EXPECT_TRUE(read.Damaged()) << length;
    const SavedGameData& got = read.data;
    const std::string at = "prefix " + std::to_string(length) + ": " + text.substr(0, length);
    EXPECT_TRUE(got.m_CurrentLevel == whole.m_CurrentLevel || got.m_CurrentLevel == fresh.m_CurrentLevel) << at;
    EXPECT_TRUE(got.m_BestScore == whole.m_BestScore || got.m_BestScore == fresh.m_BestScore) << at;
    EXPECT_TRUE(got.m_ExoticLevelIndex == whole.m_ExoticLevelIndex || got.m_ExoticLevelIndex == 0) << at;
    EXPECT_TRUE(got.m_LastSpecialPowerUps.m_LastBomb == 910 || got.m_LastSpecialPowerUps.m_LastBomb == 0) << at;
    // 911 is the bomb's 910 plus the one that Record adds.
    EXPECT_TRUE(got.m_LastSpecialPowerUps.m_LastStructure == 911 || got.m_LastSpecialPowerUps.m_LastStructure == 0)
        << at;
    EXPECT_TRUE(got.m_CurrentStructureSkinRuns == 11 || got.m_CurrentStructureSkinRuns == 0) << at;
  }
  // Once the level's number is followed by its comma, the level is kept.
  const std::size_t afterLevel = text.find(',') + 1;
  // The loop above would also pass if Read gave back new-game values for every prefix; this check
  // demands that a finished field is really kept.
  EXPECT_EQ(SavedGameData::Read(std::string_view(text).substr(0, afterLevel)).data.m_CurrentLevel, 1234);
}

}  // namespace
}  // namespace leveltest
