/// @file The main menu's upgrade row: three buttons bound by kind, one handler, the balance.
#include "core/incremental/IncrementalCoreFixture.h"

#include "core/incremental/IncrementalButtonHandler.h"
#include "core/incremental/IncrementalButtonsPanel.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/screens/ScreenLayout.h"
#include "packages/incremental/CurrencyDisplay.h"
#include "packages/incremental/IncrementalCurrency.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/Label.h"

#include <gtest/gtest.h>

#include <vector>

namespace coretest {
namespace {

using IncrementalFramework::IncrementalCurrency;

using UpgradeRowTest = IncrementalCoreFixture;

// Builds the row from files, buys one upgrade through its button and checks that data, balance and
// labels agree. The files, the remote setting and the starting balance are all in place before the
// row is added.
TEST_F(UpgradeRowTest, BuysEachKindAndShowsTheBalance) {
  WriteFullConfig("Main", 0, 1.0f);
  Write(IncrementalButtonsPanel::c_RVStepDataAsset, R"({"type": "IncrementalRVStepData", "version": 1})");
  RemoteConfigLoader::RemoteIncrementalRVSettings.ShowRVOnOutOfMoney = false;
  IncrementalCurrency::SetCurrency(250, -1);
  platform::SceneObject* screen = ScreenLayout::CreatePanel(*ScreenLayout::CreateCanvas("Canvas", 0), "Menu");
  platform::SceneObject* row = IncrementalButtonsPanel::Add(*screen);
  RunFrames(1);

  auto* handler = row->GetComponent<IncrementalButtonHandler>();
  ASSERT_NE(handler, nullptr);
  ASSERT_NE(handler->m_IncrementalRvStepData, nullptr);
  std::vector<EIncrementalDataType> kinds;
  for (const auto& button : handler->m_IncrementalButtons) {
    ASSERT_NE(button->IncrementalData(), nullptr);
    // Button and wrapper must share one record object; with a copy, a step bought through the
    // button would not reach code that asks the wrapper.
    EXPECT_EQ(button->IncrementalData(), IncrementalDataWrapper::GetDataByType(button->m_IncrementalDataType));
    kinds.push_back(button->m_IncrementalDataType);
  }
  // The order matters as well as the content, since the lines below pick buttons by index: 1 is
  // INCOME and 2 is BASE_STRUCTURE.
  EXPECT_EQ(kinds, (std::vector<EIncrementalDataType>{EIncrementalDataType::STARTPIN, EIncrementalDataType::INCOME,
                                                      EIncrementalDataType::BASE_STRUCTURE}));

  auto* balance = screen->GetComponentInChildren<IncrementalFramework::CurrencyDisplay>();
  ASSERT_NE(balance, nullptr);
  EXPECT_EQ(balance->m_AmountDisplay->text(), "$250");
  IncrementalButtonPercentage& base = *handler->m_IncrementalButtons[2];
  auto* price = dynamic_cast<platform::ui::Label*>(base.m_PriceDisplay.Get());
  EXPECT_EQ(price->text(), "$100");
  // Buying at step 0 costs the base price of 100, so 250 becomes 150. The next price is 100 × 1.07
  // = 107, and the label counts from one, so step 1 reads "Lvl 2".
  base.m_IncrementButton->onClick.Invoke();
  EXPECT_EQ(base.IncrementalData()->GetCurrentStep(), 1);
  EXPECT_EQ(balance->m_AmountDisplay->text(), "$150");
  EXPECT_EQ(price->text(), "$107");
  EXPECT_EQ(dynamic_cast<platform::ui::Label*>(base.m_StepDisplay.Get())->text(), "Lvl 2");
  auto* income = dynamic_cast<platform::ui::Label*>(handler->m_IncrementalButtons[1]->m_ValueDisplay.Get());
  // Income is stored as a factor and shown as a percentage: 1.0 at step 0 gives 100%, untouched by
  // the purchase of another kind.
  EXPECT_EQ(income->text(), "100%");
}

}  // namespace
}  // namespace coretest
