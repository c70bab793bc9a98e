/// @file Remote records read from outside input: defaults, sanitising with its log lines.
#include "core/remote/KorvanRemoteConfigSettings.h"
#include "core/remote/RemoteIncrementalRVSettings.h"
#include "core/remote/RemoteLevelSettings.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace {

using platform::LogCapture;
using platform::LogLevel;

// Builds the records without reading anything into them. These defaults are also what refused
// values fall back to, so changing one here means changing the sanitising cases below: 60 for the
// frame rate, 2 for the level list, 5 for the video step.
TEST(RemoteSettingsTest, NewRecordsHoldTheDefaults) {
  const RemoteSettings::KorvanRemoteConfigSettings remote;
  EXPECT_TRUE(remote.FSAfterMinigame);
  EXPECT_FALSE(remote.FSTutorial);
  EXPECT_EQ(remote.levelCountBeforeFS, 0);
  EXPECT_EQ(remote.targetFramerate, 60);
  EXPECT_TRUE(remote.scaleEnding);
  EXPECT_TRUE(remote.GPE);
  EXPECT_TRUE(remote.Sounds);
  EXPECT_EQ(RemoteSettings::RemoteLevelSettings().LevelsListIndex, 2);
  const RemoteSettings::RemoteIncrementalRVSettings rv;
  EXPECT_FALSE(rv.ShowRVOnStep);
  EXPECT_TRUE(rv.AllowMultipleRVs);
  EXPECT_EQ(rv.RVStep, 5);
  EXPECT_TRUE(rv.ShowRVOnOutOfMoney);
}

TEST(RemoteSettingsTest, ValuesFoundAreTakenAndOthersKeepTheirDefaults) {
  RemoteSettings::KorvanRemoteConfigSettings remote;
  // nlohmann::json turns a brace list of pairs that each start with a string into an object, so
  // this is a record of three fields.
  remote.ReadRemote({{"FSTutorial", true}, {"levelCountBeforeFS", 3}, {"FeverMode", true}});
  EXPECT_TRUE(remote.FSTutorial);
  EXPECT_EQ(remote.levelCountBeforeFS, 3);
  EXPECT_TRUE(remote.FeverMode);
  EXPECT_EQ(remote.targetFramerate, 60);
}

// One outside value that must be replaced, with the result and the log text expected for it.
struct SanitiseCase {
  const char* name;
  // Holds a single field: the test takes the first key to know which member to compare.
  nlohmann::json record;
  int value;      // the value kept
  const char* line;  // the warning naming what was replaced
};

class KorvanSanitiseTest : public ::testing::TestWithParam<SanitiseCase> {};

// Reads the record into fresh settings and checks both halves of a replacement: the default is
// back in place, and a warning says so.
TEST_P(KorvanSanitiseTest, ReplacedValueIsLogged) {
  const SanitiseCase& c = GetParam();
  LogCapture log;
  RemoteSettings::KorvanRemoteConfigSettings remote;
  remote.ReadRemote(c.record);
  const std::string field = c.record.begin().key();
  // Any key not named here is compared with IncrementalConfigIndex, so a case for another field
  // needs its own branch.
  const int kept = field == "targetFramerate"      ? remote.targetFramerate
                   : field == "levelCountBeforeFS" ? remote.levelCountBeforeFS
                                                   : remote.IncrementalConfigIndex;
  EXPECT_EQ(kept, c.value);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, c.line)) << "expected a warning containing: " << c.line;
}

// Two kinds of refusal: a number below the field's minimum is replaced and both values are logged,
// while text or a fraction is not taken at all. 59.9 is not cut to 59, and "60" is not converted,
// although the result looks the same.
INSTANTIATE_TEST_SUITE_P(
    OutsideInput, KorvanSanitiseTest,
    ::testing::Values(
        SanitiseCase{"ZeroFrameRate", {{"targetFramerate", 0}}, 60,
                     "KorvanRemoteConfigSettings.targetFramerate = 0 is below 1; using 60"},
        SanitiseCase{"NegativeFrameRate", {{"targetFramerate", -30}}, 60,
                     "KorvanRemoteConfigSettings.targetFramerate = -30 is below 1; using 60"},
        SanitiseCase{"FrameRateAsText", {{"targetFramerate", "60"}}, 60, "targetFramerate"},
        SanitiseCase{"FrameRateWithAFraction", {{"targetFramerate", 59.9}}, 60, "targetFramerate"},
        SanitiseCase{"NegativeUpgradeConfig", {{"IncrementalConfigIndex", -4}}, 0,
                     "KorvanRemoteConfigSettings.IncrementalConfigIndex = -4 is below 0; using 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// levelCountBeforeFS is the last level index without interstitials: -1 (no such level) is as
// valid as 0 or 5. What the game cannot read falls back to the default 0, with a warning.
struct TutorialWindowCase {
  const char* name;
  nlohmann::json record;
  int kept;
  const char* line;  // the warning; empty: none
};

class TutorialWindowTest : public ::testing::TestWithParam<TutorialWindowCase> {};

// Checks the number of warnings as well as their text, so a valid value that is logged fails just
// like a bad one that is not.
TEST_P(TutorialWindowTest, ValueIsKeptOrFallsBackToTheDefaultWithAWarning) {
  const TutorialWindowCase& c = GetParam();
  LogCapture log;
  RemoteSettings::KorvanRemoteConfigSettings remote;
  remote.ReadRemote(c.record);
  EXPECT_EQ(remote.levelCountBeforeFS, c.kept) << "record " << c.record.dump();
  if (*c.line == '\0') {
    EXPECT_EQ(log.Count(LogLevel::WARNING), 0) << "a value the game uses is taken silently";
  } else {
    // Exactly one: a value refused while reading leaves the default 0, which then passes the check
    // against -1 and must not be reported again.
    EXPECT_EQ(log.Count(LogLevel::WARNING), 1);
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, c.line)) << "expected a warning containing: " << c.line;
  }
}

// The limits are tested from both sides: -1 is kept and -2 becomes 0, 2147483647 is kept and
// 10000000000 does not fit an int. A missing field is no error and logs nothing.
INSTANTIATE_TEST_SUITE_P(
    OutsideInput, TutorialWindowTest,
    ::testing::Values(
        TutorialWindowCase{"MinusOneMeansNoWindow", {{"levelCountBeforeFS", -1}}, -1, ""},
        TutorialWindowCase{"Zero", {{"levelCountBeforeFS", 0}}, 0, ""},
        TutorialWindowCase{"Five", {{"levelCountBeforeFS", 5}}, 5, ""},
        TutorialWindowCase{"Missing", {{"FSTutorial", true}}, 0, ""},
        TutorialWindowCase{"LargestInt", {{"levelCountBeforeFS", 2147483647}}, 2147483647, ""},
        TutorialWindowCase{"Text", {{"levelCountBeforeFS", "5"}}, 0,
                           "field 'levelCountBeforeFS' needs a whole number; kept its default"},
        TutorialWindowCase{"PastAnInt", {{"levelCountBeforeFS", 10000000000LL}}, 0,
                           "field 'levelCountBeforeFS' is out of range; kept its default"},
        TutorialWindowCase{"Fraction", {{"levelCountBeforeFS", 2.5}}, 0,
                           "field 'levelCountBeforeFS' needs a whole number; kept its default"},
        TutorialWindowCase{"BelowMinusOne", {{"levelCountBeforeFS", -2}}, 0,
                           "KorvanRemoteConfigSettings.levelCountBeforeFS = -2 is below -1; using 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RemoteSettingsTest, GoodValuesAreKeptSilently) {
  LogCapture log;
  RemoteSettings::KorvanRemoteConfigSettings remote;
  remote.ReadRemote({{"targetFramerate", 30}, {"levelCountBeforeFS", 0}});
  EXPECT_EQ(remote.targetFramerate, 30);
  EXPECT_EQ(log.Count(LogLevel::WARNING), 0);
}

// The index is checked twice. Reading can only refuse negative values, as the number of lists is
// not known there; LevelsListIndexWithin checks the upper end once the caller passes that number.
TEST(RemoteSettingsTest, LevelListIndexIsCheckedAgainstTheLists) {
  RemoteSettings::RemoteLevelSettings level;
  LogCapture log;
  level.ReadRemote({{"LevelsListIndex", -3}});
  EXPECT_EQ(level.LevelsListIndex, 2);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "RemoteLevelSettings.LevelsListIndex = -3 is below 0; using 2"));

  struct Case {
    int index;
    int lists;
    int used;
    bool logged;
  };
  // An index past the end first falls back to the default 2, as 7 of 3 does. With 2 lists the
  // default does not fit either, so 0 is used. With no lists the result is also 0, logged, and
  // points at nothing.
  for (const Case c : {Case{1, 3, 1, false}, Case{7, 3, 2, true}, Case{7, 2, 0, true}, Case{0, 0, 0, true}}) {
    // Set directly, bypassing ReadRemote, so that only the check against the number of lists is at
    // work.
    level.LevelsListIndex = c.index;
    // Drops the warnings of earlier steps, so the count below belongs to this case alone.
    log.Clear();
    EXPECT_EQ(level.LevelsListIndexWithin(c.lists), c.used) << c.index << " of " << c.lists;
    EXPECT_EQ(log.Count(LogLevel::WARNING), c.logged ? 1 : 0) << "a replaced index is logged";
  }
}

// 0 (never offer) and -1 (every step) are the step's own special values; what makes no sense
// falls back to the default 5, logged. A 0 used to be replaced, so no video could be switched off.
TEST(RemoteSettingsTest, UpgradeStepKeepsItsSpecialValuesAndRefusesTheRest) {
  struct Case {
    // Kept as JSON rather than int so that a case can also hold text.
    nlohmann::json step;
    int kept;
    const char* line;  // the warning; empty: none
  };
  // The smallest int still fits the field, so it is refused for being below -1 and not for its
  // size. For the text "5" the kept value equals the default, and only the warning shows that it
  // was refused.
  const Case cases[] = {{0, 0, ""},
                        {-1, -1, ""},
                        {1, 1, ""},
                        {12, 12, ""},
                        {-2, 5, "RemoteIncrementalRVSettings.RVStep = -2 is below -1; using 5"},
                        {-2147483648LL, 5, "RemoteIncrementalRVSettings.RVStep = -2147483648 is below -1; using 5"},
                        {"5", 5, "field 'RVStep' needs a whole number"}};
  for (const Case& c : cases) {
    // A new record for each case, so a kept 5 is the default and not a value left by the case
    // before.
    RemoteSettings::RemoteIncrementalRVSettings rv;
    LogCapture log;
    // The second field defaults to false, so finding it true afterwards proves that a refused step
    // does not stop the rest of the record from being read.
    rv.ReadRemote({{"RVStep", c.step}, {"ShowRVOnStep", true}});
    EXPECT_EQ(rv.RVStep, c.kept) << c.step.dump();
    EXPECT_TRUE(rv.ShowRVOnStep);
    if (*c.line == '\0') {
      EXPECT_EQ(log.Count(LogLevel::WARNING), 0) << c.step.dump() << " is taken silently";
    } else {
      EXPECT_TRUE(log.Contains(LogLevel::WARNING, c.line)) << "expected a warning containing: " << c.line;
    }
  }
}

// A record of the wrong shape is reported and otherwise ignored; ReadRemote must not throw on it.
TEST(RemoteSettingsTest, RecordThatIsNotAnObjectKeepsEveryDefault) {
  LogCapture log;
  RemoteSettings::KorvanRemoteConfigSettings remote;
  remote.ReadRemote(nlohmann::json::array({1, 2}));
  EXPECT_EQ(remote.targetFramerate, 60);
  // At least one, because the test does not fix how many warnings such a record causes.
  EXPECT_GE(log.Count(LogLevel::WARNING), 1);
}

}  // namespace
