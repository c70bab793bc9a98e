/// @file Collectibles: random draws on their own stream, kept picks, weights, item rewards.
#include "packages/support/MetaContent.h"
#include "packages/support/PackagesFixture.h"

#include "packages/meta/collectibles/CollectibleFxService.h"
#include "packages/meta/collectibles/RandomCollectible.h"
#include "packages/meta/collectibles/ShopItemCatalogue.h"
#include "packages/meta/collectibles/ShopItemCollectible.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "packages/shop/Shop.h"

#include <gtest/gtest.h>

#include <map>

namespace packagestest {
namespace {

using Korvan::Meta::Collectibles::Collectible;
using Korvan::Meta::Collectibles::CollectibleFxService;
using Korvan::Meta::Collectibles::CollectibleViewModel;
using Korvan::Meta::Collectibles::RandomCollectible;

// Launches the packages over a small database of collectibles and checks what is paid, counted and
// unlocked when they are collected. Most tests go through a weighted collectible (id 20) that
// picks one of three coin bundles, or a skin reward (id 10) that picks a locked shop item. A pick
// is made ahead of time, shown, and kept until a collect uses it up. Payments land in the
// fixture's list and unlocks in its shop, except where a test installs the real shop's catalogue
// before launching.
class CollectibleTest : public PackagesFixture {
 protected:
  /// Bundles of 50, 100 and 250 coins (2, 3, 4), drawn 6 : 3 : 1 (20).
  void UseBundles(std::vector<int> candidates = {2, 3, 4}, std::vector<int> weights = {6, 3, 1}) {
    UseAssets(WithDatabase({Currency("Meta/C50", 2, 50), Currency("Meta/C100", 3, 100), Currency("Meta/C250", 4, 250),
                            Weighted("Meta/Bundles", 20, std::move(candidates), std::move(weights)),
                            SkinReward("Meta/Skin", 10)}));
    Launch();
  }
  Collectible* Get(int id) { return Find<CollectibleViewModel>()->GetCollectible(id); }
  RandomCollectible* Bundles() { return dynamic_cast<RandomCollectible*>(Get(20)); }
};

TEST_F(CollectibleTest, DrawsLeaveTheGamesGeneratorWhereItWas) {
  UseBundles();
  platform::Random::InitState(7);
  const platform::Random::State before = platform::Random::GetState();
  // Fifty collects force many picks, and any pick taken from the game's generator would change the
  // state saved above.
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(Bundles()->CollectDelta(1, true));
  EXPECT_EQ(platform::Random::GetState(), before);
}

TEST_F(CollectibleTest, DrawsFollowTheWeights) {
  UseBundles();
  std::map<int, int> paid;
  // Only payments made by the loop below may enter the tally, which groups them by amount, since
  // each bundle pays a different one.
  m_Payments.clear();
  for (int i = 0; i < 10000; ++i) ASSERT_TRUE(Bundles()->CollectDelta(1, true));
  for (const auto& [currency, amount] : m_Payments) ++paid[amount];
  // Weights 6, 3 and 1 add up to 10, so 10000 draws should give about 6000, 3000 and 1000. The
  // standard deviation is at most about 49, which makes a margin of 300 wide enough for chance but
  // narrow enough to catch swapped weights.
  EXPECT_NEAR(paid[50], 6000, 300);
  EXPECT_NEAR(paid[100], 3000, 300);
  EXPECT_NEAR(paid[250], 1000, 300);
  // The amount counts collects, not the coins they paid.
  EXPECT_EQ(Bundles()->Amount(), 10000.0);
}

TEST_F(CollectibleTest, WeightsStayWithTheirCandidatesWhenAnIdNamesNothing) {
  platform::LogCapture log;
  // Id 99 has no collectible. If it were dropped without its weight, the weights 1 and 1 would
  // fall to ids 2 and 3, and the 100 bundle would start to appear. With the pairs kept, only id 2
  // has any weight left.
  UseBundles({2, 99, 3}, {1, 1, 0});
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "candidate 99"));
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(Bundles()->CollectDelta(1, true));
  for (const auto& payment : m_Payments) ASSERT_EQ(payment.second, 50) << "the 100 bundle has weight 0";
}

TEST_F(CollectibleTest, TheOfferShownIsTheOnePaidAcrossARestart) {
  UseBundles();
  // Asking for the next pick settles it, and the second call must return the same one instead of
  // drawing again.
  const int shown = Bundles()->NextPick()->Id();
  EXPECT_EQ(Bundles()->NextPick()->Id(), shown) << "kept until collected";
  RelaunchAt(m_Clock->UtcNow() + 60);
  ASSERT_EQ(Bundles()->NextPick()->Id(), shown);
  // Turns the bundle's id into the coins it pays, as set up in UseBundles.
  const long long value = shown == 2 ? 50 : shown == 3 ? 100 : 250;
  ASSERT_TRUE(Bundles()->CollectDelta(1, true));
  EXPECT_EQ(m_Payments.back().second, value);
}

TEST_F(CollectibleTest, AnItemRewardUnlocksItsPickAndHasNoPickWhenNothingIsLocked) {
  UseBundles();
  auto* skin = dynamic_cast<Korvan::Meta::Collectibles::ShopItemCollectible*>(Get(10));
  ASSERT_NE(skin, nullptr);
  // Items 501 and 502 are the two locked skins this reward can pick from, and either may come
  // first.
  const int first = skin->PickedItemId();
  ASSERT_TRUE(first == 501 || first == 502);
  ASSERT_TRUE(skin->CollectDelta(1, false));
  EXPECT_EQ(m_Shop->m_Unlocked, std::vector<int>{first});
  EXPECT_NE(skin->PickedItemId(), first) << "drawn again among what is still locked";
  ASSERT_TRUE(skin->CollectDelta(1, false));
  // Both skins are unlocked by now. The null pick has to make CanCollect and CollectDelta refuse
  // as well, so the amount stays at the two collects that unlocked something.
  EXPECT_EQ(skin->NextPick(), nullptr) << "the worker skin is of another category";
  EXPECT_FALSE(skin->CanCollect(1));
  EXPECT_FALSE(skin->CollectDelta(1, true));
  EXPECT_EQ(skin->Amount(), 2.0) << "nothing unpaid is counted";
}

TEST_F(CollectibleTest, AnItemRewardUnlocksThroughTheShopAndMovesThePagesOfferOn) {
  namespace Shop = Korvan::Shop;
  Shop::ShopStructure structure;
  Shop::Category skins;
  Shop::Page page;
  page.identifier = 1000;
  page.unlockRandomly = false;
  skins.pages.push_back(page);
  structure.categories.push_back(skins);
  Shop::Shop::ItemLinks links;
  // Each pair is an item id and its owned amount. Item 1 is owned and item 2 is not, so item 2 is
  // the only possible pick and the test needs no seed.
  for (const auto& [id, amount] : {std::pair{1, 1.0}, std::pair{2, 0.0}}) {
    auto config = std::make_shared<Shop::ItemConfig>();
    config->id = id;
    config->icon = "skin-icon-" + std::to_string(id);
    config->tags = {Shop::Label::Structure};
    links[1000].push_back(Shop::Item{config, {id, amount, false}});
  }
  // The shop is filled and its catalogue installed before UseBundles launches, so the skin reward
  // finds its items in this shop from the start.
  ASSERT_TRUE(Shop::Shop::Initialize(structure, std::move(links)));
  Korvan::Meta::Collectibles::CollectibleGrants::SetItemCatalogue(
      std::make_shared<Korvan::Meta::Collectibles::ShopItemCatalogue>());
  UseBundles();
  std::vector<int> unlocked;
  platform::SignalToken token =
      Shop::Shop::itemUnlocked.Subscribe([&](Shop::Item& item, bool) { unlocked.push_back(item.Id()); });
  Collectible* skin = Get(10);
  ASSERT_NE(skin->NextPick(), nullptr);
  EXPECT_EQ(skin->Display().sprite, "skin-icon-2") << "the only locked skin";
  ASSERT_TRUE(skin->CollectDelta(1, false));
  EXPECT_EQ(unlocked, std::vector<int>{2});
  // Unlocking item 2 leaves page 1000 with no locked item, so both the page's offer and the
  // reward's next pick must become null.
  EXPECT_EQ(Shop::Shop::GetPreSelectedItem(1000), nullptr) << "the page has nothing left to offer";
  EXPECT_EQ(skin->NextPick(), nullptr);
}

TEST_F(CollectibleTest, WithoutAWalletNothingIsPaidOrCounted) {
  UseBundles();
  // The receiver is removed after the launch, so the collectible exists and only the payment can
  // fail.
  Korvan::Meta::Collectibles::CollectibleGrants::SetCurrencyReceiver(nullptr);
  platform::LogCapture log;
  EXPECT_FALSE(Get(2)->CollectDelta(1, true));
  EXPECT_EQ(Get(2)->Amount(), 0.0);
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "no wallet"));
}

TEST_F(CollectibleTest, EffectsReportTheirEndAtOnceWhenNoneStarts) {
  UseBundles();
  auto* effects = Korvan::Pattern::FabricFacade::Retailer().GetService<CollectibleFxService>();
  ASSERT_NE(effects, nullptr);
  int completions = 0;
  platform::SignalToken done = effects->allCollectFXCompleted.Subscribe([&] { ++completions; });
  // Nobody listens for effect requests yet, so no effect begins and the completion must arrive
  // within Play itself. A caller waiting for it would otherwise wait forever.
  effects->Play(*Get(2), 1, nullptr);
  EXPECT_EQ(completions, 1) << "no source: nothing to wait for";
  // The listener begins two effects during the request, raising the count to 2. Completion is
  // reported when the count returns to zero, so the first EndEffect leaves completions at 1 and
  // the second makes it 2.
  platform::SignalToken source = effects->effectRequested.Subscribe([&](Collectible&, int, platform::Transform*) {
    effects->BeginEffect();
    effects->BeginEffect();
  });
  effects->Play(*Get(2), 1, nullptr);
  EXPECT_EQ(effects->FxCount(), 2);
  effects->EndEffect();
  EXPECT_EQ(completions, 1);
  effects->EndEffect();
  EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace packagestest
