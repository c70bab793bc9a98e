/// @file The shipped meta-game content loads whole and plays as authored.
#include "packages/support/PackagesFixture.h"

#include "packages/meta/collectibles/CurrencyCollectible.h"
#include "packages/meta/collectibles/RandomCollectible.h"
#include "packages/meta/dailyreward/DailyRewardViewModel.h"
#include "packages/meta/missions/MissionViewModel.h"
#include "packages/meta/rvmodules/RVModuleViewModel.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace packagestest {
namespace {

using Korvan::Meta::Collectibles::CurrencyCollectible;
using Korvan::Meta::Collectibles::RandomCollectible;
using Korvan::Meta::DailyReward::DailyRewardViewModel;
using Korvan::Meta::Missions::MissionViewModel;
using Korvan::Meta::RVModules::RVModuleViewModel;

// Adds nothing to the shared fixture except a suite name. The tests call Launch themselves, which
// leaves room to set something up before the content loads.
class MetaContentTest : public PackagesFixture {};

TEST_F(MetaContentTest, LoadsWithoutAComplaintAndEveryFeatureIsReady) {
  // Opened before Launch so that messages logged during loading are caught as well.
  platform::LogCapture log;
  Launch();
  for (const platform::LogLine& line : log.Lines()) {
    // Fails on any line above or below INFO and prints its text, so the failure names the content
    // at fault.
    EXPECT_EQ(line.level, platform::LogLevel::INFO) << line.text;
  }
  // Stops the test here if the model is absent, since the next line goes through the pointer.
  ASSERT_NE(Find<DailyRewardViewModel>(), nullptr);
  EXPECT_TRUE(Find<DailyRewardViewModel>()->IsReady());
  EXPECT_TRUE(Find<MissionViewModel>()->IsReady());
  EXPECT_TRUE(Find<RVModuleViewModel>()->IsReady());
}

TEST_F(MetaContentTest, TheWeekClimbsToASkinOnDaySeven) {
  Launch();
  // One hour on is still the same login day, so the day must stay 1 although a new session begins.
  m_Clock->Advance(3600);
  Korvan::Events::TimeManager::StartSession();  // the second session of the first day
  DailyRewardViewModel* daily = Find<DailyRewardViewModel>();
  ASSERT_EQ(daily->CurrentLoginDay(), 1);
  std::vector<int> amounts;
  for (const auto& day : daily->GetAllDayContents()) amounts.push_back(day.amount);
  EXPECT_EQ(amounts, (std::vector<int>{30, 60, 135, 120, 300, 180, 1}));
  const auto& skinDay = daily->GetAllDayContents().back();
  EXPECT_FALSE(skinDay.isFallback);
  // Either skin is accepted, so the test does not depend on which one is picked. The amount of 1
  // at the end of the list above stands for that single skin.
  EXPECT_TRUE(skinDay.sprite == "skin501" || skinDay.sprite == "skin502") << skinDay.sprite;
  EXPECT_EQ(daily->GetRVMultiplier(), 2);

  // Emptying the shop does not by itself change the days already built; NextDay comes before the
  // list is read again.
  m_Shop->m_Items = {};  // every skin bought: coins instead
  daily->NextDay();
  // Fetched afresh after NextDay and not through skinDay, which refers to an entry of the earlier
  // list.
  const auto& fallbackDay = daily->GetAllDayContents().back();
  EXPECT_TRUE(fallbackDay.isFallback);
  EXPECT_EQ(fallbackDay.amount, 210);
}

TEST_F(MetaContentTest, TheBoardShowsTheFirstThreeMissionsAndPaysCoinBundles) {
  Launch();
  MissionViewModel* board = Find<MissionViewModel>();
  ASSERT_NE(board->Config(), nullptr);
  EXPECT_EQ(board->Config()->missions.size(), 18u);
  std::vector<int> active;
  // Ids are gathered in board order, so the check covers the order of the missions as well as
  // which three are active.
  for (const auto& mission : board->Progress()->missions) active.push_back(mission->id);
  EXPECT_EQ(active, (std::vector<int>{1, 2, 3}));
  // The reward is held by a more general type. The cast gives null for another kind of
  // collectible, and the assertion then ends the test before it is used.
  auto* reward = dynamic_cast<RandomCollectible*>(board->WeightedRandomCollectible());
  ASSERT_NE(reward, nullptr);
  std::vector<long long> bundles;
  for (const auto* candidate : reward->Candidates()) {
    // A cast to a reference throws if a candidate is not a currency, so a different reward in the
    // list fails the test instead of being skipped.
    bundles.push_back(dynamic_cast<const CurrencyCollectible&>(*candidate).ValueOf(1));
  }
  EXPECT_EQ(bundles, (std::vector<long long>{50, 100, 250}));
}

TEST_F(MetaContentTest, TheGiftBoxTriplesAndTheSkinOfferIsNeverMultiplied) {
  Launch();
  RVModuleViewModel* modules = Find<RVModuleViewModel>();
  // Must hold before the entries are indexed below. The positions are part of the check: the gift
  // box comes first and the skin offer second.
  ASSERT_EQ(modules->Modules().size(), 2u);
  EXPECT_EQ(modules->Modules()[0]->Type(), "GiftBox");
  EXPECT_EQ(modules->Modules()[0]->Config().rvMultiplier, 3);
  EXPECT_TRUE(modules->Modules()[0]->CanBeMultiplied());
  EXPECT_EQ(modules->Modules()[1]->Type(), "SkinOffer");
  // A skin is a single item, so this module has to refuse multiplication on its own account,
  // whatever its configuration holds.
  EXPECT_FALSE(modules->Modules()[1]->CanBeMultiplied());
}

}  // namespace
}  // namespace packagestest
