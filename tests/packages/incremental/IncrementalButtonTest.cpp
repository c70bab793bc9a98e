/// @file The upgrade button and the balance label: what they show, when they refresh, and buying.
#include "packages/incremental/IncrementalFixture.h"

#include "packages/incremental/CurrencyDisplay.h"
#include "packages/incremental/IncrementalButton.h"
#include "packages/incremental/IncrementalCurrency.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/text/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace incrementaltest {
namespace {

using IncrementalFramework::CurrencyDisplay;
using IncrementalFramework::IncrementalButton;
using IncrementalFramework::IncrementalCurrency;
using IncrementalFramework::IncrementalData;
using platform::ui::Label;

/// A button object with an image to press, three labels and an upgrade record, its fields set
/// before it wakes as a scene file would have them.
class IncrementalButtonTest : public IncrementalFixture {
 protected:
  // The 250 coins pay for the first two steps, at 100 and 107, and leave 43, which is short of the
  // 114 asked for the third. Tests that need another balance or record change it before they call
  // MakeButton.
  void SetUp() override {
    IncrementalFixture::SetUp();
    WriteCurrencyAsset(250);
    m_Data = std::make_shared<IncrementalData>();
    m_Data->m_Key = "Upgrade";
    m_Data->m_MaxStep = 3;
    m_Data->m_BaseValue = 1.5f;
  }

  // Builds the object inactive, so that the component wakes with its fields already set and fills
  // the labels in the closing SetActive(true). The configure argument is a plain function pointer,
  // so a lambda passed here cannot capture. A second call points m_Price, m_Value and m_Step at
  // the new button's labels.
  IncrementalButton* MakeButton(void (*configure)(IncrementalButton&) = nullptr) {
    platform::SceneObject* object = platform::SceneManager::CreateObject("UpgradeButton");
    object->SetActive(false);
    object->AddComponent<platform::ui::Image>();
    platform::ui::Button* pressable = object->AddComponent<platform::ui::Button>();
    m_Price = object->CreateChild("Price")->AddComponent<Label>();
    m_Value = object->CreateChild("Value")->AddComponent<Label>();
    m_Step = object->CreateChild("Step")->AddComponent<Label>();
    IncrementalButton* button = object->AddComponent<IncrementalButton>();
    button->m_IncrementalData = m_Data;
    button->m_IncrementButton = pressable;
    button->m_PriceDisplay = m_Price;
    button->m_ValueDisplay = m_Value;
    button->m_StepDisplay = m_Step;
    // Runs after the default wiring, so it can replace or clear a reference set above, and before
    // activation, so the first refresh already uses its settings.
    if (configure != nullptr) configure(*button);
    object->SetActive(true);
    return button;
  }

  bool Interactable(IncrementalButton& button) { return button.m_IncrementButton->m_Interactable; }

  // Handed to the button inside MakeButton; a test that sets it to null first gets a button with
  // no record.
  std::shared_ptr<IncrementalData> m_Data;
  Label* m_Price = nullptr;
  Label* m_Value = nullptr;
  Label* m_Step = nullptr;
};

// The stored step is 0, so the price is the base price of 100 and the value is the base value of
// 1.5. The button is pressable because 250 covers 100.
TEST_F(IncrementalButtonTest, ShowsPriceValueAndStepWhenEnabled) {
  IncrementalButton& button = *MakeButton();
  EXPECT_EQ(m_Price->text(), "$100");
  EXPECT_EQ(m_Value->text(), "1.5");
  EXPECT_EQ(m_Step->text(), "1") << "the step shown counts from 1";
  EXPECT_TRUE(Interactable(button));
}

TEST_F(IncrementalButtonTest, FormatsAreAppliedAndAnEmptyFormatIsThePlainNumber) {
  MakeButton([](IncrementalButton& button) {
    button.m_PriceFormatting = "";
    button.m_ValueFormatting = "x{0:0.00}";
    button.m_StepFormatting = "Lvl {0}";
  });
  EXPECT_EQ(m_Price->text(), "100");
  EXPECT_EQ(m_Value->text(), "x1.50");
  EXPECT_EQ(m_Step->text(), "Lvl 1");
}

// A tie goes to the even neighbour: 2.5 shows 2 and 3.5 shows 4, where rounding halves up would
// give 3 for the first and 1 for 0.5. The 2.4 case is no tie and simply goes to the nearest
// number.
TEST_F(IncrementalButtonTest, RoundedValueGoesHalfToEven) {
  struct Case {
    float value;
    const char* shown;
  };
  for (const Case c : {Case{2.5f, "2"}, Case{3.5f, "4"}, Case{2.4f, "2"}, Case{0.5f, "0"}}) {
    // Set before the button is made, because the labels are filled when it wakes.
    m_Data->m_BaseValue = c.value;
    IncrementalButton& button = *MakeButton([](IncrementalButton& b) { b.m_RoundValue = true; });
    EXPECT_EQ(m_Value->text(), c.shown) << c.value;
    // The label belongs to this button, so its text is checked before the object goes; the next
    // pass makes new labels.
    platform::Destroy(button.gameObject());
  }
}

TEST_F(IncrementalButtonTest, PressBuysRefreshesAndReportsAfterwards) {
  IncrementalButton& button = *MakeButton();
  std::vector<std::string> seen;
  // Both handlers record the label text at the moment they run, so the list proves what was on
  // screen at each event as well as the order.
  auto refreshed = button.OnRefreshed().Subscribe([&] { seen.push_back("refreshed " + m_Price->text()); });
  auto incremented = button.OnIncremented().Subscribe([&] { seen.push_back("incremented " + m_Step->text()); });

  // The first price is paid from 250 and leaves 150. The coins go before the step moves, which is
  // why the first recorded refresh still shows $100; the second sees step 1 and its price of 107.
  button.m_IncrementButton->onClick.Invoke();
  EXPECT_EQ(IncrementalCurrency::GetCurrency(), 150);
  EXPECT_EQ(m_Data->GetCurrentStep(), 1);
  EXPECT_EQ(m_Price->text(), "$107");
  EXPECT_EQ(m_Step->text(), "2");
  // The balance changed (a refresh), then the press's own refresh, then the report.
  EXPECT_EQ(seen, (std::vector<std::string>{"refreshed $100", "refreshed $107", "incremented 2"}));
  EXPECT_TRUE(Interactable(button));

  // This press costs 107 and takes 150 down to 43.
  button.m_IncrementButton->onClick.Invoke();
  EXPECT_EQ(IncrementalCurrency::GetCurrency(), 43);
  EXPECT_FALSE(Interactable(button)) << "43 coins do not pay 114";
}

// Walks the balance across the price of 100 without a press: 50 is too little, exactly 100 is
// enough, and 99 is too little again.
TEST_F(IncrementalButtonTest, BalanceChangesElsewhereRefreshTheButton) {
  IncrementalCurrency::SetCurrency(50, -1);
  IncrementalButton& button = *MakeButton();
  EXPECT_FALSE(Interactable(button));
  IncrementalCurrency::AddCurrency(50, -1);
  EXPECT_TRUE(Interactable(button));
  IncrementalCurrency::AddCurrency(-1, -1);
  EXPECT_FALSE(Interactable(button));
}

// Step 3 equals the record's last step, and the label adds one to give 4. The 250 coins would
// cover the ordinary price of step 3, which is 122, so it is the last step that blocks the button.
TEST_F(IncrementalButtonTest, LastStepShowsTheMaxTextAndCannotBePressed) {
  m_Data->SetStep(3);
  IncrementalButton& button = *MakeButton([](IncrementalButton& b) { b.m_MaxStepText = "DONE"; });
  EXPECT_EQ(m_Price->text(), "DONE");
  EXPECT_EQ(m_Step->text(), "4");
  EXPECT_FALSE(Interactable(button)) << "whatever the balance";
}

TEST_F(IncrementalButtonTest, LabelsThatAreNotTextAndMissingOnesAreLeftAlone) {
  IncrementalButton& button = *MakeButton([](IncrementalButton& b) {
    // Replaces the label that MakeButton wired in. Nothing writes to m_Price afterwards, so it
    // stays empty, while the step label still reaches 2 after the press.
    b.m_PriceDisplay = b.gameObject().GetComponent<platform::ui::Image>();
    b.m_ValueDisplay = {};
  });
  button.m_IncrementButton->onClick.Invoke();
  EXPECT_EQ(m_Price->text(), "") << "the price went to an image, which shows no text";
  EXPECT_EQ(m_Value->text(), "");
  EXPECT_EQ(m_Step->text(), "2");
}

TEST_F(IncrementalButtonTest, ButtonWithoutARecordIsNotPressableAndStillRefreshes) {
  m_Data = nullptr;
  IncrementalButton& button = *MakeButton();
  int refreshed = 0;
  // Subscribed after the button woke, so the two refreshes counted are the one from the balance
  // change and the one from the press handler.
  auto token = button.OnRefreshed().Subscribe([&] { ++refreshed; });
  IncrementalCurrency::AddCurrency(5, -1);
  // Calls the handler directly. With no record there is nothing to buy, so the balance keeps its
  // 250 + 5.
  button.OnIncrementButtonPressed();
  EXPECT_FALSE(Interactable(button));
  EXPECT_EQ(refreshed, 2);
  EXPECT_EQ(IncrementalCurrency::GetCurrency(), 255);
}

TEST_F(IncrementalButtonTest, DestroyedButtonNoLongerListensToTheBalance) {
  IncrementalButton* button = MakeButton();
  // Counted while the button is alive, so the check is that exactly one listener leaves, whatever
  // else may be subscribed.
  const std::size_t listeners = IncrementalCurrency::onCurrencyChanged().SubscriberCount();
  platform::Destroy(button->gameObject());
  RunFrames(1);
  EXPECT_EQ(IncrementalCurrency::onCurrencyChanged().SubscriberCount(), listeners - 1);
  // Raises the event once more after the button is gone; a handler left behind would run on a
  // destroyed component here.
  IncrementalCurrency::AddCurrency(10, -1);
}

TEST_F(IncrementalButtonTest, CurrencyDisplayFollowsTheBalance) {
  platform::SceneObject* object = platform::SceneManager::CreateObject("Coins");
  object->SetActive(false);
  Label* label = object->AddComponent<Label>();
  CurrencyDisplay* display = object->AddComponent<CurrencyDisplay>();
  display->m_AmountDisplay = label;
  object->SetActive(true);
  EXPECT_EQ(label->text(), "$250");
  IncrementalCurrency::AddCurrency(1000, -1);
  EXPECT_EQ(label->text(), "$1250");
  // The balance change that follows redraws the label in the new format, where N0 adds the
  // thousands separator.
  display->m_Formatting = "{0:N0} coins";
  IncrementalCurrency::AddCurrency(1, -1);
  EXPECT_EQ(label->text(), "1,251 coins");
  display->m_Formatting = "";
  // A reset raises its event with a balance of 0, yet the label must show 250. The display
  // therefore has to read the balance again and not print the number the event carries.
  IncrementalCurrency::ResetCurrency(-1);
  EXPECT_EQ(label->text(), "250") << "after a reset the label shows the balance a read gives";
}

}  // namespace
}  // namespace incrementaltest
