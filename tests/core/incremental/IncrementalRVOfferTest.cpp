/// @file The rewarded-video offers of the upgrade buttons: the rule, the handler's single offer,
/// and a free step for a watched video.
#include "core/incremental/IncrementalCoreFixture.h"

#include "core/incremental/IncrementalButtonHandler.h"
#include "core/incremental/IncrementalButtonPercentage.h"
#include "core/incremental/IncrementalRVStepData.h"
#include "core/level/HapticOption.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/screens/ScreenLayout.h"
#include "packages/incremental/IncrementalCurrency.h"
#include "platform/persist/Prefs.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace coretest {
namespace {

using IncrementalFramework::IncrementalCurrency;
using IncrementalFramework::IncrementalData;

// --- The rule ----------------------------------------------------------------------------------

struct OfferCase {
  // Becomes the suffix of the test's name, so it has to be unique in the list and use only
  // characters GoogleTest accepts there.
  const char* name;
  bool onStep;
  bool outOfMoney;
  // Offers fall on multiples of this step, so 5 gives steps 5, 10 and 15. 0 gives no offer, and -1
  // gives one at step 1 but still none at step 0.
  int rvStep;
  int step;
  // Only matters while the out-of-money setting decides: at step 3, 121 coins are one short and
  // bring an offer, 122 pay the price and do not. On a fifth step even 9999 coins leave the offer
  // standing.
  int coins;
  bool videoAvailable;
  bool offered;
};

// Takes the parameter through WithParamInterface because the incremental fixture already brings
// GoogleTest's Test base; TestWithParam would bring a second one.
class RVOfferRuleTest : public IncrementalCoreFixture, public ::testing::WithParamInterface<OfferCase> {};

// Checks the rule alone, with no button or handler. The step setting is looked at first and
// decides by itself when it is on: with both settings on, step 3 and 0 coins give no offer
// although the price is out of reach. An available video and a step below the last are needed
// either way.
TEST_P(RVOfferRuleTest, OfferFollowsTheRemoteSettings) {
  const OfferCase& c = GetParam();
  IncrementalData data;
  data.m_Key = "Upgrade";
  // Makes step 20 the last one, which the two last-step cases rely on: 20 is a multiple of 5 and 0
  // coins are too few, yet neither setting offers anything there.
  data.m_MaxStep = 20;
  data.SetStep(c.step);
  IncrementalCurrency::SetCurrency(c.coins, -1);
  m_Videos->videoAvailable = c.videoAvailable;
  // A reference to the shared static record, not a copy: GetRVState is handed only the upgrade's
  // data and takes the settings from there.
  RemoteSettings::RemoteIncrementalRVSettings& settings = RemoteConfigLoader::RemoteIncrementalRVSettings;
  settings.ShowRVOnStep = c.onStep;
  settings.ShowRVOnOutOfMoney = c.outOfMoney;
  settings.RVStep = c.rvStep;
  EXPECT_EQ(IncrementalRVStepData().GetRVState(&data), c.offered);
}

// Price at step 3 is 122; the last step is 20.
INSTANTIATE_TEST_SUITE_P(
    Settings, RVOfferRuleTest,
    ::testing::Values(
        OfferCase{"EveryFifthNotAtZero", true, false, 5, 0, 0, true, false},
        OfferCase{"EveryFifthAtFive", true, false, 5, 5, 0, true, true},
        OfferCase{"EveryFifthAtTen", true, false, 5, 10, 9999, true, true},
        OfferCase{"EveryFifthAtFifteen", true, false, 5, 15, 0, true, true},
        OfferCase{"EveryFifthNotAtSeven", true, false, 5, 7, 0, true, false},
        OfferCase{"EveryFifthNoVideo", true, false, 5, 5, 0, false, false},
        OfferCase{"EveryFifthNotAtTheLastStep", true, false, 5, 20, 0, true, false},
        OfferCase{"StepZeroNeverOffers", true, false, 0, 5, 0, true, false},
        OfferCase{"StepMinusOneEveryStep", true, false, -1, 1, 0, true, true},
        OfferCase{"StepMinusOneNotAtZero", true, false, -1, 0, 0, true, false},
        OfferCase{"OnStepWinsOverOutOfMoney", true, true, 5, 3, 0, true, false},
        OfferCase{"OutOfMoney", false, true, 5, 3, 121, true, true},
        OfferCase{"EnoughMoney", false, true, 5, 3, 122, true, false},
        OfferCase{"OutOfMoneyNoVideo", false, true, 5, 3, 0, false, false},
        OfferCase{"OutOfMoneyAtTheLastStep", false, true, 5, 20, 0, true, false},
        OfferCase{"Neither", false, false, 5, 5, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A null record gives false rather than a crash. It is a plain TEST because no balance, remote
// setting or video service is prepared for it.
TEST(RVOfferRuleNoRecordTest, NoRecordIsNeverOffered) {
  EXPECT_FALSE(IncrementalRVStepData().GetRVState(nullptr));
}

// --- Buttons and their handler -----------------------------------------------------------------

/// The three buttons of a full configuration under a canvas, each with a price label in its
/// coin container and a caption in its video container, and a handler over them in that order.
class UpgradeButtonsTest : public IncrementalCoreFixture {
 protected:
  void SetUp() override {
    IncrementalCoreFixture::SetUp();
    // The configuration has to exist before a button is added, since a button finds its record and
    // shows its value as soon as it is activated.
    WriteFullConfig("Main", 0, 1.1f);
    // AddHandler loads the rule by this same path, so the two have to change together.
    Write("Incremental/RVStepData", R"({"type": "IncrementalRVStepData", "version": 1})");
    m_Canvas = ScreenLayout::CreateCanvas("Canvas", 0);
  }

  // Builds a button the way a scene would hold it, fully wired before it wakes. It belongs to no
  // handler yet, so until AddHandler is given it, or a test calls SetRVState, nothing applies the
  // offer rule to it.
  IncrementalButtonPercentage* AddButton(EIncrementalDataType type) {
    platform::SceneObject* box = ScreenLayout::AddBox(*m_Canvas, "Upgrade", {0.5f, 0.0f}, {0.0f, 200.0f},
                                                      {150.0f, 150.0f}, ScreenLayout::c_ButtonColor);
    // Kept inactive while components are added and fields filled in, so that the button starts up
    // with its kind, labels and containers in place. Activating it first would start it with empty
    // fields.
    box->SetActive(false);
    platform::ui::Button* pressable = box->AddComponent<platform::ui::Button>();
    platform::SceneObject* coins = box->CreateChild("Coins");
    platform::ui::Label* price = ScreenLayout::AddCaption(*coins, "", 24.0f, true, {4.0f, 4.0f});
    platform::SceneObject* video = box->CreateChild("Video");
    ScreenLayout::AddCaption(*video, "FREE", 24.0f, true, {4.0f, 4.0f});
    platform::ui::Label* value = ScreenLayout::AddCaption(*box, "", 24.0f, true, {4.0f, 4.0f});
    auto* button = box->AddComponent<IncrementalButtonPercentage>();
    button->m_IncrementalDataType = type;
    button->m_IncrementButton = pressable;
    button->m_PriceDisplay = price;
    button->m_ValueDisplay = value;
    // Rounding comes before formatting: a value of 1.1 is shown as 110 and then put into the
    // pattern, giving "110%".
    button->m_RoundValue = true;
    button->m_ValueFormatting = "{0}%";
    button->m_CurrencyContainer = coins;
    button->m_RVContainer = video;
    box->SetActive(true);
    return button;
  }

  // Wires a handler over the given buttons and runs it up to its first decision. The order of the
  // list matters: when a single offer is allowed, the first eligible button gets it. Without the
  // rule, the handler's rule field stays empty.
  IncrementalButtonHandler* AddHandler(const std::vector<IncrementalButtonPercentage*>& buttons,
                                       bool withRule = true) {
    platform::SceneObject* object = m_Canvas->CreateChild("Upgrades");
    object->SetActive(false);
    auto* handler = object->AddComponent<IncrementalButtonHandler>();
    if (withRule) {
      handler->m_IncrementalRvStepData = platform::Resources::Load<IncrementalRVStepData>("Incremental/RVStepData");
    }
    for (IncrementalButtonPercentage* button : buttons) handler->m_IncrementalButtons.emplace_back(button);
    object->SetActive(true);
    // The handler hands out the offers in its Start, which needs a frame; checks made before it
    // would see the buttons undecided.
    RunFrames(1);  // Start
    return handler;
  }

  // Asks for the flag and both containers to agree. A half-switched button satisfies neither this
  // nor ShowsCoins, so a false result here does not by itself mean that the coin state is shown.
  static bool ShowsVideo(IncrementalButtonPercentage& button) {
    return button.IsRV() && button.m_RVContainer->activeSelf() && !button.m_CurrencyContainer->activeSelf();
  }
  static bool ShowsCoins(IncrementalButtonPercentage& button) {
    return !button.IsRV() && !button.m_RVContainer->activeSelf() && button.m_CurrencyContainer->activeSelf();
  }

  platform::SceneObject* m_Canvas = nullptr;
};

// No frame is run between adding the button and reading its label, so the text has to be written
// on activation. A later change of step shows only after Refresh.
TEST_F(UpgradeButtonsTest, ButtonTakesItsRecordByKindAndShowsItsValueAsAPercentage) {
  IncrementalButtonPercentage& income = *AddButton(EIncrementalDataType::INCOME);
  EXPECT_EQ(income.IncrementalData(), IncrementalDataWrapper::GetDataByType(EIncrementalDataType::INCOME));
  auto* value = dynamic_cast<platform::ui::Label*>(income.m_ValueDisplay.Get());
  EXPECT_EQ(value->text(), "110%");
  income.IncrementalData()->SetStep(1);
  income.Refresh();
  EXPECT_EQ(value->text(), "120%") << "1.2 × 100 in float, rounded";
}

// With no coins both buttons are eligible, so AllowMultipleRVs alone decides whether the second
// one offers a video or falls back to its coin price.
TEST_F(UpgradeButtonsTest, WithOneOfferAllowedOnlyTheFirstEligibleButtonOffersAVideo) {
  RemoteSettings::RemoteIncrementalRVSettings& settings = RemoteConfigLoader::RemoteIncrementalRVSettings;
  settings.ShowRVOnStep = false;
  settings.ShowRVOnOutOfMoney = true;
  IncrementalCurrency::SetCurrency(0, -1);
  struct Case {
    bool allowMultiple;
    bool first, second;
  };
  // Nothing is destroyed between the passes: each adds a new pair and a new handler beside the old
  // ones, and the checks look at the new pair only.
  for (const Case c : {Case{false, true, false}, Case{true, true, true}}) {
    settings.AllowMultipleRVs = c.allowMultiple;
    IncrementalButtonPercentage& first = *AddButton(EIncrementalDataType::STARTPIN);
    IncrementalButtonPercentage& second = *AddButton(EIncrementalDataType::BASE_STRUCTURE);
    AddHandler({&first, &second});
    EXPECT_EQ(ShowsVideo(first), c.first) << "several allowed: " << c.allowMultiple;
    EXPECT_EQ(ShowsVideo(second), c.second) << "several allowed: " << c.allowMultiple;
    EXPECT_EQ(ShowsCoins(second), !c.second) << "several allowed: " << c.allowMultiple;
    EXPECT_TRUE(first.m_IncrementButton->m_Interactable) << "a video offer can be pressed without coins";
  }
}

// Follows one offer through the list: at 0 coins the first button has it, at 1 coin the second
// takes over because the first is finished, and at 501 coins the second can be paid for, so no
// video is offered.
TEST_F(UpgradeButtonsTest, OffersMoveWhenTheBalanceChanges) {
  RemoteSettings::RemoteIncrementalRVSettings& settings = RemoteConfigLoader::RemoteIncrementalRVSettings;
  settings.ShowRVOnOutOfMoney = true;
  settings.AllowMultipleRVs = false;
  IncrementalCurrency::SetCurrency(0, -1);
  IncrementalButtonPercentage& first = *AddButton(EIncrementalDataType::STARTPIN);
  IncrementalButtonPercentage& second = *AddButton(EIncrementalDataType::INCOME);
  AddHandler({&first, &second});
  ASSERT_TRUE(ShowsVideo(first));

  first.IncrementalData()->SetStep(10);  // finished: no offer for it any more
  // The change of balance is what makes the handler decide again; SetStep above is not relied on
  // for that. No frame runs before the checks, so the handler has to react within this call.
  IncrementalCurrency::AddCurrency(1, -1);
  EXPECT_TRUE(ShowsCoins(first));
  EXPECT_TRUE(ShowsVideo(second));
  IncrementalCurrency::AddCurrency(500, -1);
  EXPECT_TRUE(ShowsCoins(second)) << "a step the balance pays is bought with coins";
  EXPECT_TRUE(second.m_IncrementButton->m_Interactable);
}

// Follows a press from end to end: the click shows the video and pulses, the end of the video
// grants the step if it was earned, and OnIncremented fires in both cases.
TEST_F(UpgradeButtonsTest, WatchedVideoGivesAFreeStepAndAnUnwatchedOneNothing) {
  RemoteSettings::RemoteIncrementalRVSettings& settings = RemoteConfigLoader::RemoteIncrementalRVSettings;
  settings.ShowRVOnOutOfMoney = true;
  IncrementalCurrency::SetCurrency(40, -1);
  IncrementalButtonPercentage& button = *AddButton(EIncrementalDataType::STARTPIN);
  AddHandler({&button});
  ASSERT_TRUE(ShowsVideo(button));
  int incremented = 0;
  auto token = button.OnIncremented().Subscribe([&] { ++incremented; });

  struct Case {
    bool earned;
    int step;
  };
  // Both passes use the same button, so the steps add up and the order counts: the unwatched video
  // leaves step 0, then the watched one leads to step 1.
  for (const Case c : {Case{false, 0}, Case{true, 1}}) {
    // Each press must give exactly one heavy pulse, so the pulse of the previous pass has to go
    // first.
    m_Haptics->pulses.clear();
    button.m_IncrementButton->onClick.Invoke();
    EXPECT_EQ(m_Videos->shown.back(), "RVIncrementalRecords/MainPin") << "the placement names the record's key";
    EXPECT_EQ(m_Haptics->pulses, std::vector<platform::HapticPulse>{platform::HapticPulse::HEAVY});
    m_Videos->FinishVideo(c.earned);
    EXPECT_EQ(button.IncrementalData()->GetCurrentStep(), c.step) << "earned: " << c.earned;
    EXPECT_EQ(IncrementalCurrency::GetCurrency(), 40) << "a free step takes no coins";
  }
  EXPECT_EQ(incremented, 2) << "reported after each video, watched or not";
  EXPECT_TRUE(ShowsVideo(button)) << "still out of money at step 1: offered again";
}

// Sets the state by hand, without a handler, to test the press alone. A video button never falls
// back to coins: 500 would pay for the step, but it stays at 0. In the coin state the same press
// takes the price of 100 and leaves 400.
TEST_F(UpgradeButtonsTest, PressWithoutAVideoOrInTheCoinStateDoesWhatItCan) {
  IncrementalCurrency::SetCurrency(500, -1);
  IncrementalButtonPercentage& button = *AddButton(EIncrementalDataType::BASE_STRUCTURE);
  button.SetRVState(true);
  // Switched off only after the button has taken the video state, as when a video stops being
  // available between the offer and the press.
  m_Videos->videoAvailable = false;
  button.OnIncrementButtonPressed();
  EXPECT_TRUE(m_Videos->shown.empty()) << "no video to show: nothing happens";
  EXPECT_EQ(button.IncrementalData()->GetCurrentStep(), 0);

  button.SetRVState(false);
  platform::Prefs::SetInt(HapticOption::c_Key, 0);
  m_Haptics->pulses.clear();
  button.OnIncrementButtonPressed();
  EXPECT_EQ(button.IncrementalData()->GetCurrentStep(), 1);
  EXPECT_EQ(IncrementalCurrency::GetCurrency(), 400);
  EXPECT_TRUE(m_Haptics->pulses.empty()) << "the player switched haptics off";
}

// Two calls give exactly two reports, so activating the button reports nothing by itself. The name
// is the same for the coin state and the video state.
TEST_F(UpgradeButtonsTest, EverySetStateReportsTheShownButton) {
  IncrementalButtonPercentage& button = *AddButton(EIncrementalDataType::INCOME);
  button.SetRVState(false);
  button.SetRVState(true);
  EXPECT_EQ(m_Videos->buttonsShown, (std::vector<std::string>{"StartingBonus_RV", "StartingBonus_RV"}));
}

TEST_F(UpgradeButtonsTest, VideoEndingAfterTheButtonIsGoneGivesNothing) {
  IncrementalButtonPercentage* button = AddButton(EIncrementalDataType::STARTPIN);
  // Holds the record by shared pointer so that its step can still be read once the button is
  // destroyed.
  const std::shared_ptr<IncrementalData> data = button->IncrementalData();
  button->SetRVState(true);
  button->OnIncrementButtonPressed();
  ASSERT_TRUE(m_Videos->VideoPlaying());
  platform::Destroy(button->gameObject());
  // Lets the destruction take effect before the video ends; from here on the button pointer must
  // not be used.
  RunFrames(1);
  m_Videos->FinishVideo(true);
  EXPECT_EQ(data->GetCurrentStep(), 0);
}

TEST_F(UpgradeButtonsTest, HandlerStopsListeningWhenDestroyedAndSkipsButtonsThatAreGone) {
  RemoteConfigLoader::RemoteIncrementalRVSettings.ShowRVOnOutOfMoney = true;
  IncrementalCurrency::SetCurrency(0, -1);
  IncrementalButtonPercentage& first = *AddButton(EIncrementalDataType::STARTPIN);
  IncrementalButtonPercentage* second = AddButton(EIncrementalDataType::INCOME);
  IncrementalButtonHandler* handler = AddHandler({&first, second});
  platform::Destroy(second->gameObject());
  RunFrames(1);
  // The list still holds an entry for the destroyed button; the handler has to pass over it and
  // still serve the first.
  handler->RefreshButtons();
  EXPECT_TRUE(ShowsVideo(first));

  platform::Destroy(handler->gameObject());
  RunFrames(1);
  // The balance is still 0, so the rule would still favour a video here; the coin state set by
  // hand has to stay.
  first.SetRVState(false);
  first.Refresh();
  EXPECT_TRUE(ShowsCoins(first)) << "no handler sets the state any more";
}

TEST_F(UpgradeButtonsTest, HandlerWithoutARuleOffersNothing) {
  RemoteConfigLoader::RemoteIncrementalRVSettings.ShowRVOnOutOfMoney = true;
  IncrementalCurrency::SetCurrency(0, -1);
  IncrementalButtonPercentage& button = *AddButton(EIncrementalDataType::STARTPIN);
  // Has to exist before the handler is added, because the warning is logged while the handler
  // starts up.
  platform::LogCapture log;
  AddHandler({&button}, false);
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "have no video offer rule; none offers a video"));
  EXPECT_TRUE(ShowsCoins(button));
  // A change of balance makes the handler decide again, and without a rule that second decision
  // must also end in the coin state.
  IncrementalCurrency::AddCurrency(1, -1);
  EXPECT_TRUE(ShowsCoins(button));
}

}  // namespace
}  // namespace coretest
