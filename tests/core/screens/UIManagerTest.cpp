/// @file Which screens each view shows, and what switching off leaves alone.
#include "core/support/CoreFixture.h"
#include "core/support/ShownScreens.h"

#include "core/screens/UIManager.h"
#include "core/startup/GameScenes.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace coretest {
namespace {

// These tests build the whole game scene, switch the UIManager between views and compare the names
// of the screens shown. SwitchView replaces what is visible, records the view and announces it
// through an event, whereas DisplayView adds to it. SetUp builds the scene and runs one frame
// before the manager is looked up, so each test starts from the main menu.
class UIManagerTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    GameScenes::BuildGameScene(platform::SceneManager::GetActiveScene());
    RunFrames(1);
    m_UI = UIManager::Instance();
    ASSERT_NE(m_UI, nullptr);
  }
  UIManager* m_UI = nullptr;
};

struct DisplayCase {
  UIManager::UIViews view;
  // Order counts, since the vectors are compared element by element. Names are listed
  // alphabetically: MinigameView comes before NodesBarView even when it was displayed later.
  std::vector<std::string> shown;
};

TEST_F(UIManagerTest, EachViewShowsItsScreens) {
  const std::vector<DisplayCase> cases = {
      {UIManager::UIViews::MAIN, {"MainMenuView"}},
      {UIManager::UIViews::GAME, {"GameView", "NodesBarView"}},
      {UIManager::UIViews::FAILURE, {"FailureView"}},
      {UIManager::UIViews::SUCCESS, {}},
      {UIManager::UIViews::WORLDS, {"WorldsView"}},
      {UIManager::UIViews::LEVELS, {"LevelsView"}},
      {UIManager::UIViews::MINIGAME, {"MinigameView"}},
      {UIManager::UIViews::STRUCTURE_SKIN_UNLOCK, {"StructureSkinUnlockView"}},
      {static_cast<UIManager::UIViews>(12), {}},
  };
  std::vector<UIManager::UIViews> announced;
  platform::SignalToken token =
      UIManager::EventOnUIDisplay().Subscribe([&](UIManager::UIViews view) { announced.push_back(view); });
  // The cases share one scene and no frame runs between them, so each switch must drop the
  // previous screens at once. SUCCESS, coming right after FAILURE, expects nothing left.
  for (const DisplayCase& c : cases) {
    m_UI->SwitchView(c.view);
    EXPECT_EQ(Shown(), c.shown) << "view " << ToString(c.view);
    EXPECT_EQ(m_UI->m_CurrentView, c.view) << "recorded, even outside the enumeration";
    // Fatal, because calling back() on an empty vector is undefined.
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.back(), c.view);
  }
  EXPECT_EQ(announced.size(), cases.size());
}

TEST_F(UIManagerTest, DisplayViewAddsToWhatIsShown) {
  m_UI->SwitchView(UIManager::UIViews::GAME);
  m_UI->DisplayView(UIManager::UIViews::MINIGAME);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"GameView", "MinigameView", "NodesBarView"}));
}

TEST_F(UIManagerTest, SwitchingOffLeavesTheLandmarkAndLeaderboardScreens) {
  // Both screens are shown directly, not through a view. The main menu from SetUp is also visible
  // at this point, and it is the one that has to disappear.
  m_UI->m_LandMarkUnlock->Show();
  m_UI->m_LeaderboardView->Show();
  m_UI->SwitchOffAllViews();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"LandmarkUnlockView", "LeaderboardView"}));
}

TEST_F(UIManagerTest, BeforeItsFirstFrameItShowsTheMainMenuOnly) {
  EXPECT_EQ(Shown(), std::vector<std::string>{"MainMenuView"});
  EXPECT_EQ(m_UI->m_CurrentView, UIManager::UIViews::MAIN);
}

}  // namespace
}  // namespace coretest
