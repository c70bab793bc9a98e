/// @file The older upgrade panel: its own coins and levels, its caps, and its events.
#include "core/support/CoreFixture.h"

#include "core/incremental/Incremental.h"
#include "platform/log/Log.h"
#include "platform/persist/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/text/Label.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace coretest {
namespace {

using platform::AnimationCurve;
using platform::Prefs;
using platform::ui::Button;
using platform::ui::Label;

/// A panel whose three upgrades all cost 10 + 10 × level up to level 10 (110 from then on); the
/// pins are worth 2 + 2.5 × level (so level 1 is 4.5, which rounds to 4) and the income
/// 1 + 0.1 × level.
class IncrementalPanelTest : public CoreFixture {
 protected:
  // Builds the panel from the saved preferences, so a test must write its preferences before
  // calling this. Each call creates a new object and points m_Object and m_Gold at it.
  Incremental* MakePanel(int startPinMax = -1) {
    m_Object = platform::SceneManager::CreateObject("Incremental");
    // The object stays inactive while labels, buttons and curves are assigned, so the panel does
    // not start up with unset references. Activating it at the end lets it read its saved state
    // and fill the labels.
    m_Object->SetActive(false);
    Incremental* panel = m_Object->AddComponent<Incremental>();
    m_Gold = AddLabel("Gold");
    panel->m_GoldsTxt = m_Gold;
    AddUpgrade(panel->m_StartPinButton, panel->m_StartPinLvlTxt, panel->m_StartPinCostTxt);
    AddUpgrade(panel->m_IncomeButton, panel->m_IncomeLvlTxt, panel->m_IncomeCostTxt);
    AddUpgrade(panel->m_CheckpointPinButton, panel->m_CheckpointPinLvlTxt, panel->m_CheckpointPinCostTxt);
    // The slope is (110 - 10) / 10 = 10 coins per level. The curve holds its last value beyond
    // level 10, so level 50 still costs 110.
    const AnimationCurve price = AnimationCurve::Linear(0.0f, 10.0f, 10.0f, 110.0f);
    // The slope is (12 - 2) / 4 = 2.5 pins per level, and from level 4 on the value stays at 12.
    const AnimationCurve pins = AnimationCurve::Linear(0.0f, 2.0f, 4.0f, 12.0f);
    panel->m_StartPinPrice = panel->m_IncomePrice = panel->m_CheckpointPinPrice = price;
    panel->m_StartPinValue = panel->m_CheckpointPinValue = pins;
    panel->m_IncomeValue = AnimationCurve::Linear(0.0f, 1.0f, 10.0f, 2.0f);
    panel->m_StartPinMaxLevel = startPinMax;
    m_Object->SetActive(true);
    return panel;
  }

  Label* AddLabel(const char* name) { return m_Object->CreateChild(name)->AddComponent<Label>(); }
  // Fills the panel's own references, passed in by the caller, with a new button and its two
  // labels.
  void AddUpgrade(platform::Ref<Button>& button, platform::Ref<Label>& level, platform::Ref<Label>& cost) {
    platform::SceneObject* object = m_Object->CreateChild("Button");
    object->AddComponent<platform::ui::Image>();
    button = object->AddComponent<Button>();
    level = AddLabel("Level");
    cost = AddLabel("Cost");
  }

  platform::SceneObject* m_Object = nullptr;
  Label* m_Gold = nullptr;
};

// With nothing saved, the panel falls back to 25 coins and level 0, where each curve gives its
// first value: price 10, pins 2, income 1.
TEST_F(IncrementalPanelTest, NewPlayerHasTwentyFiveCoinsAndLevelZero) {
  Incremental& panel = *MakePanel();
  EXPECT_EQ(panel.m_CoinsCount, 25);
  EXPECT_EQ(m_Gold->text(), "25");
  EXPECT_EQ(panel.m_StartPinLvlTxt->text(), "Lvl: 0");
  EXPECT_EQ(panel.m_StartPinCostTxt->text(), "10");
  EXPECT_TRUE(panel.m_StartPinButton->m_Interactable);
  EXPECT_EQ(panel.GetStartPinValue(), 2);
  EXPECT_EQ(panel.GetIncomeValue(), 1.0f);
}

// Maximum level 3 disables the button at level 3 whatever the coins; 0 or -1 is no cap, and
// then only a short balance disables it.
TEST_F(IncrementalPanelTest, CapAndBalanceDecideWhetherTheButtonCanBePressed) {
  struct Case {
    int maxLevel;
    int level;
    int coins;
    bool interactable;
  };
  // The balance cases sit on the edge of the price. Level 2 costs 10 + 10 × 2 = 30, so 29 coins
  // are too few; level 50 costs 110, so 109 are too few. At level 0 exactly 10 coins are enough
  // and 9 are not.
  const Case cases[] = {{3, 3, 100000, false}, {3, 2, 100000, true}, {3, 2, 29, false},
                        {-1, 50, 100000, true}, {0, 50, 100000, true}, {-1, 50, 109, false},
                        {0, 0, 10, true},        {-1, 0, 9, false}};
  for (const Case& c : cases) {
    Prefs::SetInt("StartPinLevel", c.level);
    Prefs::SetInt("Coin", c.coins);
    Incremental& panel = *MakePanel(c.maxLevel);
    EXPECT_EQ(panel.m_StartPinButton->m_Interactable, c.interactable)
        << "max " << c.maxLevel << ", level " << c.level << ", coins " << c.coins;
    // Switches this panel off before the next case creates its own, so that only one is active at
    // a time.
    m_Object->SetActive(false);
  }
}

TEST_F(IncrementalPanelTest, UpgradesSpendSaveAndRaiseTheNewValue) {
  Prefs::SetInt("Coin", 100);
  Incremental& panel = *MakePanel();
  std::vector<std::string> events;
  auto pin = Incremental::OnStartPinUpdated().Subscribe([&](int value) { events.push_back("pin " + std::to_string(value)); });
  auto income = Incremental::OnIncomeUpdated().Subscribe([&](float value) { events.push_back(fmt::format("income {}", value)); });
  auto checkpoint = Incremental::OnCheckpointPinUpdated().Subscribe(
      [&](int value) { events.push_back("checkpoint " + std::to_string(value)); });

  panel.m_StartPinButton->onClick.Invoke();
  panel.m_IncomeButton->onClick.Invoke();
  panel.m_CheckpointPinButton->onClick.Invoke();
  panel.m_CheckpointPinButton->onClick.Invoke();
  // Pins at level 1 are 4.5 (rounds to 4), at level 2 7; income at level 1 is 1.1 unrounded.
  EXPECT_EQ(events, (std::vector<std::string>{"pin 4", "income 1.1", "checkpoint 4", "checkpoint 7"}));
  // Each purchase is charged at the level before it: three first levels cost 10 each and the
  // second checkpoint level costs 20, which leaves 50. The next checkpoint price is then 30.
  EXPECT_EQ(panel.m_CoinsCount, 100 - 10 - 10 - 10 - 20);
  EXPECT_EQ(Prefs::GetInt("Coin"), 50);
  EXPECT_EQ(Prefs::GetInt("StartPinLevel"), 1);
  EXPECT_EQ(Prefs::GetInt("IncomeLevel"), 1);
  EXPECT_EQ(Prefs::GetInt("CheckpointPinLevel"), 2);
  EXPECT_EQ(m_Gold->text(), "50");
  EXPECT_EQ(panel.m_CheckpointPinLvlTxt->text(), "Lvl: 2");
  EXPECT_EQ(panel.m_CheckpointPinCostTxt->text(), "30");
}

TEST_F(IncrementalPanelTest, AnUpgradeCalledDirectlyIsNotGuardedByTheBalance) {
  Prefs::SetInt("Coin", 5);
  Incremental& panel = *MakePanel();
  EXPECT_FALSE(panel.m_StartPinButton->m_Interactable);
  // The balance is checked only through the button's state, so a direct call still charges 10 from
  // 5 coins and raises the level. Code that calls it must check the balance beforehand.
  panel.UpgradeStartPin();
  EXPECT_EQ(panel.m_CoinsCount, -5);
  EXPECT_EQ(panel.m_StartPinLevel, 1);
}

TEST_F(IncrementalPanelTest, GainsAreAddedSavedAndHeldToTheIntRange) {
  Incremental& panel = *MakePanel();
  panel.AddGain(75);
  EXPECT_EQ(Prefs::GetInt("Coin"), 100);
  EXPECT_EQ(m_Gold->text(), "100");
  // The balance is already 100, so a plain int addition would overflow, which is undefined for
  // signed integers; the sum has to stop at INT_MAX.
  panel.AddGain(INT_MAX);
  EXPECT_EQ(panel.m_CoinsCount, INT_MAX);
}

TEST_F(IncrementalPanelTest, DisabledPanelNoLongerAnswersItsButtons) {
  Incremental& panel = *MakePanel();
  Button& button = *panel.m_StartPinButton;
  m_Object->SetActive(false);
  // Invoke raises the click event directly, so an unchanged level shows that the panel has stopped
  // listening while inactive.
  button.onClick.Invoke();
  EXPECT_EQ(panel.m_StartPinLevel, 0);
  m_Object->SetActive(true);
  button.onClick.Invoke();
  // Exactly 1 also shows that the panel listens once after reactivation; a handler registered
  // twice would have bought two levels.
  EXPECT_EQ(panel.m_StartPinLevel, 1);
}

TEST_F(IncrementalPanelTest, DamagedCoinsReadAsTheStartWithAWarning) {
  Prefs::SetString("Coin", "many");
  // The saved coins are read when MakePanel activates the object, so the capture must exist before
  // that call. The unreadable text then gives the same 25 coins a new player gets.
  platform::LogCapture log;
  Incremental& panel = *MakePanel();
  EXPECT_EQ(panel.m_CoinsCount, 25);
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "'Coin' holds"));
}

}  // namespace
}  // namespace coretest
