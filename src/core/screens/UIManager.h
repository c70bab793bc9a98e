/// @file UIManager: which screen is shown for which view.
#pragma once

#include "core/screens/views/FailureView.h"
#include "core/screens/views/GameView.h"
#include "core/screens/views/LandmarkUnlockView.h"
#include "core/screens/views/LeaderboardView.h"
#include "core/screens/views/LevelsView.h"
#include "core/screens/views/MainMenuView.h"
#include "core/screens/views/MinigameView.h"
#include "core/screens/views/NodesBarView.h"
#include "core/screens/views/StructureSkinUnlockView.h"
#include "core/screens/views/SuccessView.h"
#include "core/screens/views/WorldsView.h"
#include "core/singletons/SingletonMB.h"
#include "platform/scene/FieldTraits.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// The screen manager: shows one view's screens, or hides every screen first. Screens are
/// fetched through their singletons at creation; before its first frame it hides all and shows
/// the main menu.
class UIManager : public SingletonMB<UIManager> {
 public:
  enum class UIViews : std::int32_t {
    MAIN = 0,
    GAME = 1,
    FAILURE = 2,
    SUCCESS = 3,
    WORLDS = 4,
    LEVELS = 5,
    MINIGAME = 6,
    STRUCTURE_SKIN_UNLOCK = 7,
  };

  /// Fired after every DisplayView with the view displayed.
  static platform::Signal<UIViews>& EventOnUIDisplay();

  void DescribeFields(platform::FieldList& fields) override;
  void Awake() override;
  void Start() override;

  /// Shows the view's screens without hiding others (GAME: the in-game screen, then the nodes
  /// bar; SUCCESS: none, the success screen shows itself), fires EventOnUIDisplay, and records
  /// the view. A value outside the enumeration shows nothing but is still announced and recorded.
  void DisplayView(UIViews view);
  /// Hides every screen, then DisplayView.
  void SwitchView(UIViews newView);
  /// Hides the main, game, success, worlds, levels, failure, minigame, nodes bar and structure
  /// skin unlock screens, in this order; the landmark and leaderboard screens hide themselves.
  void SwitchOffAllViews();

  UIViews m_CurrentView = UIViews::MAIN;
  /// The world chosen in the worlds screen; the levels screen lists its 5 levels.
  int m_CurrentWorld = 0;

  platform::Ref<MainMenuView> m_Main;
  platform::Ref<GameView> m_Game;
  platform::Ref<SuccessView> m_Success;
  platform::Ref<FailureView> m_Failure;
  platform::Ref<WorldsView> m_Worlds;
  platform::Ref<LevelsView> m_Levels;
  platform::Ref<MinigameView> m_Minigame;
  platform::Ref<NodesBarView> m_NodesBar;
  platform::Ref<LandmarkUnlockView> m_LandMarkUnlock;
  platform::Ref<LeaderboardView> m_LeaderboardView;
  platform::Ref<StructureSkinUnlockView> m_StructureSkinUnlock;
  /// Star pictures of the level buttons, by texture-library name.
  std::string m_FullStar;
  std::string m_EmptyStar;

  /// Every screen the manager knows, in field order (missing ones left out).
  std::vector<ViewBase*> AllScreens() const;
};

template <>
struct platform::EnumNames<UIManager::UIViews> {
  using V = UIManager::UIViews;
  static constexpr std::pair<V, const char*> c_Values[] = {
      {V::MAIN, "MAIN"},         {V::GAME, "GAME"},         {V::FAILURE, "FAILURE"},
      {V::SUCCESS, "SUCCESS"},   {V::WORLDS, "WORLDS"},     {V::LEVELS, "LEVELS"},
      {V::MINIGAME, "MINIGAME"}, {V::STRUCTURE_SKIN_UNLOCK, "STRUCTURE_SKIN_UNLOCK"},
  };
};

/// "MAIN"; a value outside the enumeration gives its number.
std::string ToString(UIManager::UIViews view);
