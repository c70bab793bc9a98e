/// @file The packages' data store: records by configuration, damaged records, writes.
#include "packages/support/MetaContent.h"
#include "packages/support/PackagesFixture.h"

#include "packages/meta/dailyreward/DailyRewardProgress.h"
#include "packages/meta/dailyreward/DailyRewardViewModel.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace packagestest {
namespace {

using Korvan::Data::DataStore;
using Korvan::Meta::DailyReward::DailyRewardProgress;
using Korvan::Meta::DailyReward::DailyRewardViewModel;

// Checks how progress records travel between the data store and the preferences, where each is
// kept as JSON text under a key ending in its configuration's id. The tests put text under the
// daily reward's key, launch, and read the record back through the store; quitting or pausing
// writes it out again. Bad data must cost no more than the fields it touches, and the wallet, kept
// under its own key, must come through unharmed.
constexpr const char* c_DailyKey = "Meta_DailyRewardProgress_100";

class DataStoreTest : public PackagesFixture {
 protected:
  void SetUp() override {
    PackagesFixture::SetUp();
    // The base set-up runs first. The daily reward configured here has id 100, and a test that
    // needs another database replaces this one before launching.
    UseAssets(WithDatabase({Currency("Meta/Coins", 1, 1), DailyRewardAsset("Meta/Daily", {1, 1, 1}, {}, 1)}));
  }
};

TEST_F(DataStoreTest, ARecordNeverStoredStartsFromItsDefaultsAndIsWrittenBack) {
  Launch();
  const auto progress = DataStore::GetProgress<DailyRewardProgress>(100);
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->currentLoginDay, 0);
  EXPECT_EQ(DataStore::GetProgresses<DailyRewardProgress>().size(), 1u);
  EXPECT_EQ(DataStore::ConfigOf(*progress)->GetPath(), "Meta/Daily");
  Quit();
  // Read after quitting, because the record did not exist before and the defaults have to reach
  // the preferences.
  const auto stored = nlohmann::json::parse(platform::Prefs::GetString(c_DailyKey));
  EXPECT_EQ(stored["currentLoginDay"], 0);
}

TEST_F(DataStoreTest, ADamagedRecordIsLoggedAndReadAsDefaultsWhileTheCoinsStay) {
  struct Damage {
    const char* what;
    std::function<void()> write;
    int loginDay;  // what survives of the record
  };
  // Fields are read one by one, so in the third case the login day 3 survives while the two fields
  // of the wrong type fall back to 0. Text that is no JSON object gives nothing to keep.
  const Damage damages[] = {
      {"garbage", [] { platform::Prefs::SetString(c_DailyKey, "}{ not a record"); }, 0},
      {"cut short", [] { platform::Prefs::SetString(c_DailyKey, R"({"amount": 2, "moduleOpenCount": 4, "currentLo)"); }, 0},
      {"fields of the wrong type",
       [] { platform::Prefs::SetString(c_DailyKey, R"({"amount": "lots", "currentLoginDay": 3, "moduleOpenCount": [1]})"); },
       3},
      {"not an object", [] { platform::Prefs::SetString(c_DailyKey, "[1, 2, 3]"); }, 0},
      {"a number under the key", [] { platform::Prefs::SetInt(c_DailyKey, 12); }, 0},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    // Quitting writes the records out, so the previous session has to end before the damage is
    // written, or it would overwrite it.
    Quit();
    platform::Prefs::DeleteAll();
    platform::Prefs::SetInt(c_WalletKey, 500);
    damage.write();
    ASSERT_TRUE(platform::Prefs::Save());
    platform::LogCapture log;
    Launch();
    EXPECT_GE(log.Count(platform::LogLevel::WARNING), 1);
    const auto progress = DataStore::GetProgress<DailyRewardProgress>(100);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->currentLoginDay, damage.loginDay);
    EXPECT_EQ(progress->amount, 0.0);
    EXPECT_EQ(progress->moduleOpenCount, 0);
    EXPECT_EQ(Wallet(), 500);
    Quit();
    EXPECT_EQ(Wallet(), 500);
    // With exceptions turned off, the parser returns a discarded value for bad text, so a failure
    // is reported by this check and does not throw.
    EXPECT_FALSE(nlohmann::json::parse(platform::Prefs::GetString(c_DailyKey), nullptr, false).is_discarded())
        << "the record is whole again after a write";
  }
}

TEST_F(DataStoreTest, ACountThatCannotBeIsBroughtBackInRange) {
  // An amount of 5 exceeds login day 2 and is cut to 2; an open count of -3 becomes 0. The login
  // day is the trusted side of the pair.
  platform::Prefs::SetString(c_DailyKey, R"({"amount": 5, "currentLoginDay": 2, "moduleOpenCount": -3})");
  platform::LogCapture log;
  Launch();
  const auto progress = DataStore::GetProgress<DailyRewardProgress>(100);
  EXPECT_EQ(progress->amount, 2.0) << "never more days collected than reached";
  EXPECT_EQ(progress->moduleOpenCount, 0);
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "held to the login day"));
}

TEST_F(DataStoreTest, ConfigurationsThatDoNotLoadOrShareAnIdAreLeftOut) {
  // The first configuration with id 1 wins, the second is refused, and the array is no valid
  // asset. One configuration is left of three.
  UseAssets(WithDatabase({Currency("Meta/Coins", 1, 1), Currency("Meta/MoreCoins", 1, 5),
                          {"Meta/Broken", nlohmann::json::array()}}));
  platform::LogCapture log;
  Launch();
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "has id 1, which 'Meta/Coins' has already"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "'Meta/Broken' did not load"));
  EXPECT_EQ(DataStore::GetConfigs<Korvan::Data::Config>().size(), 1u);
}

TEST_F(DataStoreTest, APauseCommitsTheRecordsToDisk) {
  Launch();
  Find<DailyRewardViewModel>()->Show();
  // A paused app may be closed without ever quitting, so the open counted by Show must already be
  // in the file, not just in memory.
  m_Tailor.Get()->OnApplicationPause(true);
  const nlohmann::json disk = PrefsOnDisk();
  const auto record = nlohmann::json::parse(disk["strings"][c_DailyKey].get<std::string>());
  EXPECT_EQ(record["moduleOpenCount"], 1);
  EXPECT_TRUE(disk["strings"].contains(Korvan::Events::TimeManager::c_LatestTimeKey));
}

}  // namespace
}  // namespace packagestest
