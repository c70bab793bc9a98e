/// @file The daily reward: day values, the cycle shown, login days against the clock, and claims.
#include "packages/support/MetaContent.h"
#include "packages/support/PackagesFixture.h"

#include "packages/meta/dailyreward/DailyRewardAlgorithms.h"
#include "packages/meta/dailyreward/DailyRewardPatch.h"
#include "packages/meta/dailyreward/DailyRewardViewModel.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <limits>

namespace packagestest {
namespace {

using Korvan::Events::FixedClock;
using Korvan::Events::TimeManager;
using Korvan::Meta::DailyReward::DailyRewardAlgorithms;
using Korvan::Meta::DailyReward::DailyRewardState;
using Korvan::Meta::DailyReward::DailyRewardViewModel;

// Checks the daily reward from its arithmetic up to whole launches. The first tests call the value
// formulas directly; the rest launch the packages with a seven-day cycle, move a fixed clock, and
// read the view model, the wallet and the saved preferences. A login day is reached through
// sessions and local days, then claimed once, and the claim is what lets a later day advance it.
// Relaunching matters throughout, because progress must survive on disk and the login day is
// looked at when a session starts.
constexpr int c_Max = std::numeric_limits<int>::max();

TEST(DailyRewardAlgorithmsTest, DayValuesGrowByDayAndByCycle) {
  struct Case {
    int day;
    // The value expected for that day, before any multiplier.
    int value;
  };
  // 7 days, base 30, increase 30.
  for (const Case& c : {Case{1, 30}, Case{2, 60}, Case{3, 90}, Case{4, 120}, Case{5, 150}, Case{6, 180}, Case{7, 210},
                        Case{8, 60}, Case{14, 240}, Case{15, 90}}) {
    // The value is base + increase × (place in the cycle + full cycles passed), both counted from
    // zero. Day 14 is place 6 of cycle 1, so 30 + 30 × 7 = 240; day 15 is place 0 of cycle 2, so
    // 30 + 30 × 2 = 90.
    EXPECT_EQ(DailyRewardAlgorithms::BasicCalculation(30, 30, 7, c.day), c.value) << "day " << c.day;
  }
  EXPECT_EQ(DailyRewardAlgorithms::BasicCalculation(30, 7, 8), 60) << "without increase: base × (1 + 1)";
  EXPECT_EQ(DailyRewardAlgorithms::BasicCalculation(30, 30, 0, 4), 150) << "no cycle: base + increase × d";
  // The product of such inputs is far beyond an int, so the result must stop at the maximum
  // instead of wrapping to a negative reward.
  EXPECT_EQ(DailyRewardAlgorithms::BasicCalculation(c_Max, c_Max, 7, c_Max), c_Max) << "held to the int range";
}

TEST(DailyRewardAlgorithmsTest, DayAmountsMultiplyInSinglePrecisionAndStayInRange) {
  struct Case {
    int value;
    float multiplier;
    int amount;
  };
  // A day gives at least 1, so 30 × 0.01 and 30 × 0 both become 1. The 0.7 case depends on
  // precision: 0.7f is slightly below 0.7, and a double product of about 20.9999996 would truncate
  // to 20, while the float product rounds to exactly 21.
  for (const Case& c : {Case{30, 1.5f, 45}, Case{30, 0.01f, 1}, Case{30, 0.7f, 21}, Case{30, 0.0f, 1},
                        Case{c_Max, 2.0f, c_Max}, Case{2000000000, 1.0f, 2000000000}}) {
    EXPECT_EQ(DailyRewardAlgorithms::DayAmount(c.value, c.multiplier), c.amount) << c.value << " × " << c.multiplier;
  }
}

class DailyRewardTest : public PackagesFixture {
 protected:
  /// Coins (1) for every day but the last, a skin (10); gems (7) as the fallback.
  void UseWeek(std::vector<int> ids, std::vector<float> multipliers) {
    // Id 7 pays a different currency from the coins, so a payment shows whether the day's own
    // reward or the fallback was used.
    UseAssets(WithDatabase({Currency("Meta/Coins", 1, 1), Currency("Meta/Gems", 7, 1, "Gem"),
                            SkinReward("Meta/Skin", 10), DailyRewardAsset("Meta/Daily", std::move(ids), std::move(multipliers), 7)}));
  }
  DailyRewardViewModel* Daily() { return Find<DailyRewardViewModel>(); }
  /// The first session of the next day.
  void NextLaunchDay() { RelaunchAt(m_Clock->UtcNow() + c_Day); }
  /// The second session of the first day: the first login day.
  void ReachFirstDay() {
    Launch();
    // One hour later is a new session on the same day, which is enough to reach login day 1.
    RelaunchAt(m_Clock->UtcNow() + 3600);
  }
  std::vector<int> Amounts() {
    std::vector<int> amounts;
    // Collects the amounts of the whole cycle in day order, so one comparison covers every slot.
    for (const auto& day : Daily()->GetAllDayContents()) amounts.push_back(day.amount);
    return amounts;
  }
};

TEST_F(DailyRewardTest, BeforeTheFirstLoginDayTheFirstCycleShowsWithNoDayCurrent) {
  UseWeek({1, 1, 1, 1, 1, 1, 10}, {});
  Launch();
  EXPECT_EQ(Daily()->CurrentLoginDay(), 0);
  EXPECT_FALSE(Daily()->IsCollectible());
  EXPECT_EQ(Daily()->CycleBaseDayNumber(), 0) << "days 1 to 7, not -6 to 0";
  EXPECT_EQ(Daily()->CurrentDayIndex(), -1);
  EXPECT_FALSE(Daily()->GetDailyRewardContent().has_value());
  // The six coin days follow the formula, while the skin on day 7 shows 1 and not the 210 its day
  // value would give.
  EXPECT_EQ(Amounts(), (std::vector<int>{30, 60, 90, 120, 150, 180, 1}));
  EXPECT_FALSE(Daily()->Collect());
  EXPECT_TRUE(m_Payments.empty());
}

TEST_F(DailyRewardTest, TheFirstRewardComesWithTheSecondSessionOfTheFirstDay) {
  UseWeek({1, 1, 1, 1, 1, 1, 10}, {});
  Launch();
  EXPECT_FALSE(Daily()->IsCollectible());
  RelaunchAt(m_Clock->UtcNow() + 3600);
  EXPECT_EQ(TimeManager::DailySessionCount(), 2);
  EXPECT_EQ(Daily()->CurrentLoginDay(), 1);
  EXPECT_TRUE(Daily()->IsCollectible());
  ASSERT_TRUE(Daily()->GetDailyRewardContent().has_value());
  EXPECT_EQ(Daily()->GetDailyRewardContent()->amount, 30);
}

TEST_F(DailyRewardTest, AMultiplierListShorterThanTheCycleCountsOneForTheMissingDays) {
  // The single multiplier belongs to day 1 and doubles its 30 to 60. Day 2 also shows 60, but that
  // is its plain value.
  UseWeek({1, 1, 1, 1, 1, 1, 1}, {2.0f});
  Launch();
  EXPECT_EQ(Amounts(), (std::vector<int>{60, 60, 90, 120, 150, 180, 210}));
}

TEST_F(DailyRewardTest, ASkinDayShowsOneItemAndNoVideoButton) {
  UseWeek({10, 1, 1, 1, 1, 1, 1}, {1.0f});
  ReachFirstDay();
  const auto today = Daily()->GetDailyRewardContent();
  ASSERT_TRUE(today.has_value());
  EXPECT_EQ(today->amount, 1);
  EXPECT_FALSE(today->isFallback);
  EXPECT_TRUE(today->sprite == "skin501" || today->sprite == "skin502") << today->sprite;
  EXPECT_FALSE(Daily()->ShowsRVButton());
  // Copied before the claim, since collecting unlocks the item and moves the reward on to another
  // pick.
  const std::string shown = today->sprite;
  EXPECT_TRUE(Daily()->Collect());
  ASSERT_EQ(m_Shop->m_Unlocked.size(), 1u);
  EXPECT_EQ("skin" + std::to_string(m_Shop->m_Unlocked[0]), shown) << "the skin shown is the one unlocked";
  EXPECT_TRUE(m_Payments.empty());
}

TEST_F(DailyRewardTest, ASkinDayWithNoLockedSkinLeftShowsAndPaysTheFallback) {
  UseWeek({10, 1, 1, 1, 1, 1, 1}, {1.0f});
  // With no items there is nothing to unlock, so the skin reward has no pick. This is done before
  // the launch so that the day contents are built without one.
  m_Shop->m_Items.clear();
  ReachFirstDay();
  const auto today = Daily()->GetDailyRewardContent();
  ASSERT_TRUE(today.has_value());
  EXPECT_TRUE(today->isFallback);
  // The fallback takes the day's value, 30 on day 1, not the single item a skin day would show.
  EXPECT_EQ(today->amount, 30);
  EXPECT_TRUE(Daily()->ShowsRVButton());
  EXPECT_TRUE(Daily()->Collect());
  EXPECT_EQ(m_Payments, (std::vector<std::pair<std::string, int>>{{"Gem", 30}}));
}

TEST_F(DailyRewardTest, AnIdThatNamesNothingHoldsItsOwnSlotAndPaysTheFallback) {
  platform::LogCapture log;
  // Id 99 stands in the second slot. Dropping it from the list would shift every later reward
  // forward by a day, which the checks on days 2 and 3 would reveal.
  UseWeek({1, 99, 1, 1, 1, 1, 1}, {});
  ReachFirstDay();
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "names collectible 99"));
  const auto& days = Daily()->GetAllDayContents();
  ASSERT_EQ(days.size(), 7u);
  EXPECT_FALSE(days[0].isFallback);
  EXPECT_TRUE(days[1].isFallback);
  EXPECT_EQ(days[1].amount, 60);
  EXPECT_FALSE(days[2].isFallback) << "later days keep their places";
  EXPECT_EQ(days[2].amount, 90);
  ASSERT_TRUE(Daily()->Collect());
  NextLaunchDay();
  ASSERT_TRUE(Daily()->Collect());
  // Day 1 pays its own coins and day 2 pays gems, which shows that the claim uses the same
  // fallback as the content displayed.
  EXPECT_EQ(m_Payments, (std::vector<std::pair<std::string, int>>{{"Coin", 30}, {"Gem", 60}}));
}

TEST_F(DailyRewardTest, AClaimIsOnDiskBeforeItsEffectsStartAndASecondClaimGivesNothing) {
  UseWeek({1, 1, 1, 1, 1, 1, 10}, {});
  ReachFirstDay();
  nlohmann::json onDiskAtEffects;
  // The listener reads the preferences file at the moment the state turns to Playing. If the save
  // came after that change, a game closed during the effects could lose the claim, and the file
  // read here would lack it.
  platform::SignalToken token = Daily()->stateChanged.Subscribe([&](DailyRewardState state) {
    if (state == DailyRewardState::Playing) onDiskAtEffects = PrefsOnDisk();
  });
  ASSERT_TRUE(Daily()->Collect());
  ASSERT_TRUE(onDiskAtEffects.is_object());
  EXPECT_EQ(onDiskAtEffects["ints"][c_WalletKey], 30);
  // The record is JSON text held in a string of the preferences file, so it needs a parse of its
  // own.
  const auto record = nlohmann::json::parse(onDiskAtEffects["strings"]["Meta_DailyRewardProgress_100"].get<std::string>());
  EXPECT_EQ(record["amount"], 1.0);
  EXPECT_EQ(record["currentLoginDay"], 1);

  // Neither a plain claim nor a video claim may follow the first one, and a refused claim must
  // leave both the wallet and the state alone.
  EXPECT_FALSE(Daily()->Collect());
  EXPECT_FALSE(Daily()->CollectRVBonus());
  EXPECT_EQ(Wallet(), 30);
  EXPECT_EQ(Daily()->State(), DailyRewardState::Playing);
}

TEST_F(DailyRewardTest, AVideoClaimPaysTheDayTimesTheVideoMultiplier) {
  UseWeek({1, 1, 1, 1, 1, 1, 10}, {});
  ReachFirstDay();
  EXPECT_TRUE(Daily()->CollectRVBonus());
  // Day 1 is worth 30 and the video doubles it.
  EXPECT_EQ(Wallet(), 60);
  EXPECT_EQ(Daily()->State(), DailyRewardState::Bonus);
}

TEST_F(DailyRewardTest, AClaimTheWalletRefusesStaysToBeClaimed) {
  UseWeek({1, 1, 1, 1, 1, 1, 10}, {});
  ReachFirstDay();
  // The refusal reaches the view model as a failed payment. Had the claim been counted anyway, the
  // player would lose the day, so the same claim must succeed once payments work again.
  m_RefusePayments = true;
  EXPECT_FALSE(Daily()->Collect());
  EXPECT_TRUE(Daily()->IsCollectible());
  m_RefusePayments = false;
  EXPECT_TRUE(Daily()->Collect());
  EXPECT_EQ(Wallet(), 30);
}

TEST_F(DailyRewardTest, AMissedDayStaysCurrentOnLaterDays) {
  UseWeek({1, 1, 1, 1, 1, 1, 10}, {});
  ReachFirstDay();
  // Two days go by without a claim. The login day waits at 1 and still pays 30; it moves to 2 on
  // the first new day after the claim.
  NextLaunchDay();
  NextLaunchDay();
  EXPECT_EQ(Daily()->CurrentLoginDay(), 1);
  EXPECT_TRUE(Daily()->IsCollectible());
  EXPECT_TRUE(Daily()->Collect());
  EXPECT_EQ(Wallet(), 30);
  NextLaunchDay();
  EXPECT_EQ(Daily()->CurrentLoginDay(), 2);
  EXPECT_EQ(Daily()->GetDailyRewardContent()->amount, 60);
}

TEST_F(DailyRewardTest, TheLoginDayMovesOnceASessionEvenWhenTheRewardIsBuiltAgain) {
  UseWeek({1, 1, 1, 1, 1, 1, 10}, {});
  ReachFirstDay();
  ASSERT_TRUE(Daily()->Collect());
  NextLaunchDay();
  ASSERT_EQ(Daily()->CurrentLoginDay(), 2);
  // Claimed first, so that a wrongly repeated login step would be free to move on to day 3.
  ASSERT_TRUE(Daily()->Collect());
  // The same session builds the daily reward again (its patch detached and attached).
  Korvan::Pattern::FabricFacade::DettachPatch(*Korvan::Pattern::FabricPatch::Create<Korvan::Meta::DailyReward::DailyRewardPatch>());
  Korvan::Pattern::FabricFacade::AttachPatch(Korvan::Pattern::FabricPatch::Create<Korvan::Meta::DailyReward::DailyRewardPatch>());
  EXPECT_EQ(Daily()->CurrentLoginDay(), 2);
  EXPECT_FALSE(Daily()->IsCollectible());
}

TEST_F(DailyRewardTest, ASessionAfterHalfAnHourAwayLooksAtTheLoginDayAgain) {
  UseWeek({1, 1, 1, 1, 1, 1, 10}, {});
  Launch();
  int refreshes = 0;
  platform::SignalToken token = Daily()->contentChanged.Subscribe([&] { ++refreshes; });
  m_Tailor.Get()->OnApplicationPause(true);
  // The limit is thirty minutes away, and reaching it exactly counts: 29 minutes keep the session,
  // 30 start a new one. Both breaks fall on the same day, so the second session brings login day
  // 1.
  m_Clock->Advance(29 * 60);
  m_Tailor.Get()->OnApplicationPause(false);
  EXPECT_EQ(TimeManager::DailySessionCount(), 1) << "a short break is the same session";
  EXPECT_FALSE(Daily()->IsCollectible());
  m_Tailor.Get()->OnApplicationPause(true);
  m_Clock->Advance(30 * 60);
  m_Tailor.Get()->OnApplicationPause(false);
  EXPECT_EQ(TimeManager::DailySessionCount(), 2);
  EXPECT_TRUE(Daily()->IsCollectible());
  // Counted over both breaks, so the short one must not have refreshed the content.
  EXPECT_EQ(refreshes, 1);
}

TEST_F(DailyRewardTest, LaunchesFollowTheLocalDayAndNeverCountADayTwiceOrBackwards) {
  UseWeek({1, 1, 1, 1, 1, 1, 10}, {});
  struct Launch_ {
    const char* what;
    const char* wallTime;
    int dayCount;
    int loginDay;
    bool claimable;
  };
  // A launch counts a new day only when both the real time and the local day lie past the latest
  // ones seen, and a gap of several days adds just one. Flying west, 19:30 at -05:00 is 00:30 UTC,
  // later in real time but on an earlier local day. In the last row, 02:00 at +08:00 is 18:00 UTC
  // on the 18th, a later local day but two hours earlier in real time. Neither counts.
  const Launch_ launches[] = {
      {"first launch", "2025-03-10T09:00:00Z", 1, 0, false},
      {"later that day", "2025-03-10T10:00:00Z", 1, 1, true},
      {"the next day", "2025-03-11T09:00:00Z", 2, 2, true},
      {"the clock set back a day", "2025-03-10T09:00:00Z", 2, 2, false},
      {"the clock three days on", "2025-03-14T09:00:00Z", 3, 3, true},
      {"back again", "2025-03-12T09:00:00Z", 3, 3, false},
      {"a day past the latest", "2025-03-15T09:00:00Z", 4, 4, true},
      {"flown east past midnight", "2025-03-16T01:30:00+02:00", 5, 5, true},
      {"flown west, yesterday again", "2025-03-15T19:30:00-05:00", 5, 5, false},
      {"the next local day out west", "2025-03-17T03:00:00-05:00", 6, 6, true},
      {"late in the evening", "2025-03-18T20:00:00Z", 7, 7, true},
      {"set back two hours, in a zone where that is tomorrow", "2025-03-19T02:00:00+08:00", 7, 7, false},
  };
  for (const Launch_& launch : launches) {
    SCOPED_TRACE(launch.what);
    const auto clock = FixedClock::Parse(launch.wallTime);
    ASSERT_TRUE(clock.has_value());
    // The session ends before the clock changes, so what it writes on quitting carries its own
    // time and not that of the next launch.
    Quit();
    *m_Clock = *clock;
    Launch();
    EXPECT_EQ(TimeManager::DayCount(), launch.dayCount);
    EXPECT_EQ(Daily()->CurrentLoginDay(), launch.loginDay);
    EXPECT_EQ(Daily()->IsCollectible(), launch.claimable);
    if (Daily()->IsCollectible()) {
      // Every reward is claimed as soon as it appears, because an unclaimed one would hold the
      // login day back and hide what the clock does.
      EXPECT_TRUE(Daily()->Collect());
    }
  }
}

#if LINKSPIRE_TESTER
TEST_F(DailyRewardTest, TestersMoveToTheNextDayAndStartOverFromTheDebugPanel) {
  UseWeek({1, 1, 1, 1, 1, 1, 10}, {});
  ReachFirstDay();
  ASSERT_TRUE(Daily()->Collect());
  // Day 1 has been claimed, and the action brings day 2 without moving the test's clock.
  ASSERT_TRUE(platform::DebugPanel::RunAction("Daily reward", "Next day"));
  EXPECT_EQ(Daily()->CurrentLoginDay(), 2);
  EXPECT_TRUE(Daily()->IsCollectible());
  ASSERT_TRUE(platform::DebugPanel::RunAction("Daily reward", "Reset day"));
  EXPECT_EQ(Daily()->CurrentLoginDay(), 0);
  // The reset also takes the day count back to its first-launch value, so the login days can be
  // reached again from the start.
  EXPECT_EQ(TimeManager::DayCount(), 1);
  EXPECT_EQ(Daily()->CycleBaseDayNumber(), 0);
}
#endif

}  // namespace
}  // namespace packagestest
