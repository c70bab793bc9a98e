/// @file Level settings' random picks and the bonus level's chest reward.
#include "core/support/CoreFixture.h"

#include "core/tuning/BonusLevelSettings.h"

#include <gtest/gtest.h>

namespace coretest {
namespace {

// Checks that level settings pick only from their own lists and that a bonus level's chest pays
// once, rounded up. The fixed economy stands in for the real one: CoinEconomy::Set takes it over,
// it supplies a chosen income, and it writes each payment to a vector that the test keeps.
// BonusLevelSettings::Initialize subscribes to the chest event, so a test initialises the
// settings, raises the event and then reads the vector.
class FixedEconomy final : public CoinEconomy {
 public:
  explicit FixedEconomy(float income, std::vector<int>& added) : m_Income(income), m_Added(added) {}
  float GetIncomeValue() const override { return m_Income; }
  void AddCurrency(int amount, int context) override {
    EXPECT_EQ(context, -1) << "every caller passes a context of -1";
    m_Added.push_back(amount);
  }

 private:
  float m_Income;
  // A reference, because the economy itself is handed over to CoinEconomy while the test still
  // needs the amounts. The vector must be alive at every payment.
  std::vector<int>& m_Added;
};

using LevelSettingsTest = CoreFixture;

TEST_F(LevelSettingsTest, EmptyListsGiveNothingRatherThanAnError) {
  LevelSettings settings;
  platform::LogCapture log;
  EXPECT_EQ(settings.GetSpecificLevelZoningSet(), nullptr);
  EXPECT_FALSE(settings.GetSpecificLevelCharacterSprites().has_value());
  EXPECT_EQ(log.Count(platform::LogLevel::ERROR) + log.Count(platform::LogLevel::WARNING), 0);
}

TEST_F(LevelSettingsTest, PicksComeFromTheLevelsOwnLists) {
  LevelSettings settings;
  settings.m_CrowdCharacterSprites = {"worker_red", "worker_blue"};
  settings.m_LevelZoningSet = {std::make_shared<ZoningColor>()};
  // The pick is random, so it is repeated. The loop checks only that each result belongs to the
  // list, not how often each one comes up.
  for (int i = 0; i < 10; ++i) {
    const std::optional<std::string> sprite = settings.GetSpecificLevelCharacterSprites();
    ASSERT_TRUE(sprite.has_value());
    EXPECT_TRUE(*sprite == "worker_red" || *sprite == "worker_blue") << *sprite;
    EXPECT_EQ(settings.GetSpecificLevelZoningSet(), settings.m_LevelZoningSet[0]);
  }
}

struct ChestCase {
  float income;
  int coins;
};

class BonusChestTest : public CoreFixture, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(BonusChestTest, PaysOnceAfterRestartsRoundedUp) {
  std::vector<int> added;
  CoinEconomy::Set(std::make_unique<FixedEconomy>(GetParam().income, added));
  BonusLevelSettings settings;  // m_CompletionGoldReward 100 by default
  settings.Initialize();
  // Together with the call above, Initialize runs four times. If each call added a subscription,
  // the single event below would pay four times.
  for (int restart = 0; restart < 3; ++restart) settings.Initialize();

  ChestEvents::EventOnChestAnimationComplete().Invoke();

  EXPECT_EQ(added, std::vector<int>{GetParam().coins}) << "one payment despite three restarts";
  // The fixture clears the level rewards before each test, so the total equals this one payment.
  EXPECT_EQ(RewardManager::LevelRewardValue(), GetParam().coins) << "the level's reward grows too";
}

// The reward of 100 times 1.234 is 123.4 and pays 124, where rounding to the nearest would give
// 123. Incomes of 1.25 and 1.0 give whole amounts, which must not be raised further.
INSTANTIATE_TEST_SUITE_P(IncomeValues, BonusChestTest,
                         ::testing::Values(ChestCase{1.25f, 125}, ChestCase{1.234f, 124}, ChestCase{1.0f, 100}));

TEST_F(LevelSettingsTest, ChestOfAFreedSettingsAssetPaysNothing) {
  std::vector<int> added;
  CoinEconomy::Set(std::make_unique<FixedEconomy>(1.0f, added));
  {
    // The inner scope destroys the settings before the event is raised, while the economy stays in
    // place and would record a payment.
    BonusLevelSettings settings;
    settings.Initialize();
  }
  ChestEvents::EventOnChestAnimationComplete().Invoke();
  EXPECT_TRUE(added.empty()) << "the subscription ends with the asset";
}

}  // namespace
}  // namespace coretest
