/// @file The shop in the game flow: its screen and the cross-promotion around the SHOP phase,
/// and its close control.
#include "core/support/CoreFixture.h"

#include "core/phases/FSMManager.h"
#include "core/shop/ShopManager.h"
#include "core/startup/GameScenes.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace coretest {
namespace {

// These tests run the built game scene through its phases and watch what the shop does. Entering
// SHOP shows its screen and hides the cross-promotion; leaving it reverses both. The phase manager
// drives the changes, and the fake SDK's call list, shared through the fixture, shows the
// promotion calls in order. The close button is tested through a simulated click that must lead
// back to the main menu.
class ShopManagerTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    GameScenes::BuildGameScene(platform::SceneManager::GetActiveScene());
    RunFrames(1);
    m_Fsm = FSMManager::Instance();
    m_Shop = ShopManager::Instance();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use these
    // pointers without checking them again.
    ASSERT_NE(m_Fsm, nullptr);
    ASSERT_NE(m_Shop, nullptr);
    ASSERT_NE(m_Shop->m_ShopVisual.Get(), nullptr) << "the shop manager found its screen";
  }

  // Keeps the order in which the SDK was called and drops unrelated calls, so that other work done
  // on a phase change does not upset the comparison.
  std::vector<std::string> CrossPromoCalls() const {
    std::vector<std::string> calls;
    for (const std::string& call : m_Sdk->calls) {
      if (call.find("CrossPromo") != std::string::npos) calls.push_back(call);
    }
    return calls;
  }

  FSMManager* m_Fsm = nullptr;
  ShopManager* m_Shop = nullptr;
};

struct ShopCase {
  const char* name;
  // Must not be empty, because the test takes its last element.
  std::vector<GamePhase> path;  // phases entered from the main menu; the last one is checked
  bool shopShown;
  std::vector<std::string> crossPromo;  // cross-promotion calls on the last change, in order
};

// GoogleTest finds this by argument type, so it has to stay in the same namespace as ShopCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ShopCase& c, std::ostream* out) {
  *out << c.name;
}

class ShopPhaseTest : public ShopManagerTest, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(ShopPhaseTest, ShopScreenAndCrossPromotionFollowThePhase) {
  const ShopCase& c = GetParam();
  // Enters all phases but the last. For SHOP then MAIN_MENU it enters SHOP here and leaves
  // MAIN_MENU for the checked change; for a path of one it does nothing. Adding to i avoids
  // subtracting from an unsigned size.
  for (std::size_t i = 0; i + 1 < c.path.size(); ++i) m_Fsm->ChangePhase(c.path[i]);
  // Cleared after the lead-in, otherwise the HideCrossPromo from opening the shop would be counted
  // in the case that closes it.
  m_Sdk->calls.clear();

  m_Fsm->ChangePhase(c.path.back());

  // No frame has run since the change, so visibility must follow the phase at once and not wait
  // for a fade.
  EXPECT_EQ(m_Shop->m_ShopVisual->IsVisible(), c.shopShown);
  EXPECT_EQ(CrossPromoCalls(), c.crossPromo);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, ShopPhaseTest,
    ::testing::Values(
        ShopCase{"Opened", {GamePhase::SHOP}, true, {"HideCrossPromo"}},
        ShopCase{"Closed", {GamePhase::SHOP, GamePhase::MAIN_MENU}, false, {"ShowCrossPromo"}},
        // The shop's end shows the promotion again before the game's work hides it.
        ShopCase{"LeftForTheGame",
                 {GamePhase::SHOP, GamePhase::GAME},
                 false,
                 {"ShowCrossPromo", "HideCrossPromo"}},
        ShopCase{"OtherPhasesLeaveItAlone", {GamePhase::GAME, GamePhase::FAILURE}, false, {}}),
    [](const ::testing::TestParamInfo<ShopCase>& info) { return std::string(info.param.name); });

TEST_F(ShopManagerTest, CloseControlLogsAndReturnsToTheMainMenu) {
  m_Fsm->ChangePhase(GamePhase::SHOP);
  // Thirty frames are half a second at 60 fps. Skipping them would fail the IsInteractable check
  // below, as a screen takes no input while fading in.
  RunFrames(30);  // the screen has faded in and can be touched
  platform::ui::Button* close = m_Shop->m_ShopVisual->m_CloseButton.Get();
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(close->IsInteractable());
  platform::LogCapture log;

  EXPECT_TRUE(platform::ui::EventSystem::Main().SimulateClick(close->gameObject()));

  const std::vector<platform::LogLine> lines = log.Lines();
  // Compares whole lines, because Contains also accepts a longer line that merely includes the
  // word.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const platform::LogLine& line) {
    return line.level == platform::LogLevel::INFO && line.text == "close";
  })) << "the line is exactly \"close\"";
  EXPECT_EQ(m_Fsm->currentPhase(), GamePhase::MAIN_MENU);
  EXPECT_FALSE(m_Shop->m_ShopVisual->IsVisible());
}

TEST_F(ShopManagerTest, HiddenShopCannotBeClosed) {
  platform::ui::Button* close = m_Shop->m_ShopVisual->m_CloseButton.Get();
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->IsInteractable()) << "the shop's controls are dead while it is hidden";
}

TEST_F(ShopManagerTest, DestroyedShopHearsNoMorePhases) {
  platform::Destroy(m_Shop->gameObject());
  RunFrames(1);
  // Leaves only calls caused by the phase change below. With a living shop that change gives
  // HideCrossPromo, so an empty list shows that its handler is gone.
  m_Sdk->calls.clear();
  m_Fsm->ChangePhase(GamePhase::SHOP);
  EXPECT_TRUE(CrossPromoCalls().empty());
}

}  // namespace
}  // namespace coretest
