/// @file Rewarded-video modules: making them, the current module, and paying once per video.
#include "packages/support/MetaContent.h"
#include "packages/support/PackagesFixture.h"

#include "packages/meta/rvmodules/RVModuleViewModel.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace packagestest {
namespace {

using Korvan::Meta::RVModules::RVModule;
using Korvan::Meta::RVModules::RVModuleState;
using Korvan::Meta::RVModules::RVModuleViewModel;

// The tests lead a module through Show, Play and then Collect or ApplyRVBonuses, and read what was
// granted from the fixture's payments and shop.
class RVModuleTest : public PackagesFixture {
 protected:
  /// A gift of 100 coins (3) through a one-candidate draw (21), tripled by a video; a skin
  /// offer (10) never multiplied, 250 coins (4) when no skin is left.
  void UseModules(std::vector<AssetFile> extra = {}) {
    std::vector<AssetFile> files = {Currency("Meta/C100", 3, 100), Currency("Meta/C250", 4, 250),
                                    Weighted("Meta/Gift", 21, {3}, {1}), SkinReward("Meta/Skin", 10),
                                    Module("Meta/GiftBox", 300, "GiftBox", 3, 21),
                                    Module("Meta/SkinOffer", 301, "SkinOffer", 2, 10, {"Structure"}, 4)};
    // Extra assets have to be in before Launch, since the modules are made from the database
    // during it. For the same reason a test that empties the shop or captures the log does so
    // before calling UseModules.
    files.insert(files.end(), extra.begin(), extra.end());
    UseAssets(WithDatabase(std::move(files)));
    Launch();
  }
  RVModuleViewModel* Modules() { return Find<RVModuleViewModel>(); }
  // Adds up amounts without looking at the currency, which works because the modules here pay
  // money only in coins.
  int Coins() const {
    int total = 0;
    for (const auto& payment : m_Payments) total += payment.second;
    return total;
  }
};

TEST_F(RVModuleTest, AWatchedBonusPaysTheOfferMultiplierMinusOneTimesThenTheDrawOnce) {
  UseModules();
  ASSERT_TRUE(Modules()->Show("GiftBox"));
  Modules()->Play(true);
  Modules()->ApplyRVBonuses(true);
  // With a multiplier of 3 the offered bundle is granted 3 - 1 = 2 times directly, then the draw
  // once, which grants the bundle again. That makes three payments of 100, a bundle amount of 3
  // and a draw amount of 1.
  EXPECT_EQ(m_Payments, (std::vector<std::pair<std::string, int>>{{"Coin", 100}, {"Coin", 100}, {"Coin", 100}}));
  auto* draw = Find<Korvan::Meta::Collectibles::CollectibleViewModel>()->GetCollectible(21);
  auto* bundle = Find<Korvan::Meta::Collectibles::CollectibleViewModel>()->GetCollectible(3);
  EXPECT_EQ(bundle->Amount(), 3.0);
  EXPECT_EQ(draw->Amount(), 1.0) << "the draw itself counts one";
  EXPECT_EQ(draw->ShowCount(), 1);
  EXPECT_EQ(Modules()->ModuleOpenCount(), 1);
}

TEST_F(RVModuleTest, ARewardWithAnExceptedTagIsPaidOnceWhateverTheMultiplier) {
  UseModules();
  ASSERT_TRUE(Modules()->Show("SkinOffer"));
  EXPECT_FALSE(Modules()->CanBeMultiplied());
  Modules()->Play(true);
  // Collect returns how many times it paid, not what was asked for: 5 is cut to 1 because the skin
  // carries the excepted tag.
  EXPECT_EQ(Modules()->Collect(5), 1);
  EXPECT_EQ(m_Shop->m_Unlocked.size(), 1u);
  EXPECT_TRUE(m_Payments.empty());
}

TEST_F(RVModuleTest, ASkinOfferWithNoSkinLeftOffersItsCoins) {
  // The choice between skin and coins depends on what the shop still has, so the shop is emptied
  // before the module is made and shown.
  m_Shop->m_Items.clear();
  UseModules();
  ASSERT_TRUE(Modules()->Show("SkinOffer"));
  Modules()->Play(true);
  ASSERT_NE(Modules()->Current()->CurrentCollectible(), nullptr);
  EXPECT_EQ(Modules()->Current()->CurrentCollectible()->Id(), 4);
  // The exception follows the reward on offer, not the module: with the skin replaced by coins,
  // the same module pays 2 x 250 = 500.
  EXPECT_EQ(Modules()->Collect(2), 2) << "coins are not excepted";
  EXPECT_EQ(Coins(), 500);
}

TEST_F(RVModuleTest, AModulePaysOncePerWatchedPlay) {
  UseModules();
  ASSERT_TRUE(Modules()->Show("GiftBox"));
  EXPECT_EQ(Modules()->Collect(3), 0) << "nothing before a watched play";
  Modules()->Play(true);
  EXPECT_EQ(Modules()->Collect(1), 1);
  EXPECT_EQ(Modules()->Collect(3), 0) << "paid already";
  // The bonus path shares the paid mark with Collect, so it adds nothing to the 100 already given.
  Modules()->ApplyRVBonuses(true);
  EXPECT_EQ(Coins(), 100);
  // Showing the module again starts a fresh offer, and the earlier watched video does not carry
  // over to it.
  Modules()->Show("GiftBox");
  EXPECT_EQ(Modules()->Collect(1), 0) << "a new offer needs its own video";
}

TEST_F(RVModuleTest, ADeclinedBonusPaysOnceAndCloses) {
  UseModules();
  ASSERT_TRUE(Modules()->Show("GiftBox"));
  Modules()->Play(true);
  // Declining the second video gives up the multiplier, not the gift: 100 is paid instead of 300.
  Modules()->ApplyRVBonuses(false);
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(Modules()->ModuleState(), RVModuleState::Closing);
}

TEST_F(RVModuleTest, AnUnwatchedOpeningVideoClosesWithoutPaying) {
  UseModules();
  ASSERT_TRUE(Modules()->Show("GiftBox"));
  Modules()->Play(false);
  EXPECT_EQ(Modules()->ModuleState(), RVModuleState::Closing);
  // The module is already closing without a watched play, so even this call has nothing to pay.
  Modules()->ApplyRVBonuses(false);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(RVModuleTest, ConfigurationsNamingNoKindOrNoRewardMakeNoModule) {
  platform::LogCapture log;
  // The first names a kind that does not exist, the second a reward id with no asset. Each is
  // logged and skipped, and the two good modules are still made.
  UseModules({Module("Meta/Unknown", 302, "LuckyWheel", 2, 21), Module("Meta/NoReward", 303, "GiftBox", 2, 77)});
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "names the kind 'LuckyWheel'"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "names reward 77"));
  ASSERT_EQ(Modules()->Modules().size(), 2u);
  EXPECT_FALSE(Modules()->Show("LuckyWheel"));
}

TEST_F(RVModuleTest, ShowingASecondModuleHidesTheFirstAndReportsNoneBeforeTheNewKind) {
  UseModules();
  // An empty optional stands for having no current module, which listeners hear between two kinds
  // and after Hide.
  std::vector<std::optional<std::string>> changes;
  std::vector<RVModuleState> states;
  platform::SignalToken changed =
      Modules()->moduleChange.Subscribe([&](const std::optional<std::string>& type) { changes.push_back(type); });
  platform::SignalToken relayed = Modules()->stateChange.Subscribe([&](RVModuleState state) { states.push_back(state); });
  Modules()->Show("GiftBox");
  // Kept to check the module after it stops being current; it is hidden then, not destroyed.
  RVModule* gift = Modules()->Current();
  Modules()->Show("SkinOffer");
  EXPECT_EQ(changes, (std::vector<std::optional<std::string>>{"GiftBox", std::nullopt, "SkinOffer"}));
  // The first module's Hidden is still relayed during the switch, before the second one's Idle.
  EXPECT_EQ(states, (std::vector<RVModuleState>{RVModuleState::Idle, RVModuleState::Hidden, RVModuleState::Idle}));
  EXPECT_EQ(gift->State(), RVModuleState::Hidden);
  gift->Bonus();
  EXPECT_EQ(states.size(), 3u) << "a module no longer current is not relayed";
  Modules()->Hide();
  EXPECT_EQ(changes.back(), std::nullopt);
  EXPECT_EQ(Modules()->Current(), nullptr);
}

}  // namespace
}  // namespace packagestest
