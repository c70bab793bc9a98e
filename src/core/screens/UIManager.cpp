/*
 * Turns a view value into the screens that present it. Awake fetches the screens, Start hides them
 * and opens the main menu, and SwitchView repeats that hide-then-show pair for another view.
 * DisplayView alone adds screens on top of those already shown. A screen missing from the scene is
 * logged in Awake and skipped afterwards, so the other views keep working.
 */
#include "core/screens/UIManager.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include <string>

namespace {

template <class T>
void Fetch(platform::Ref<T>& slot, const char* field) {
  // Slots are filled only during Awake, so a screen whose singleton is not available by then stays
  // absent for this manager.
  slot = T::Instance();
  if (!slot) platform::Log::Error("UIManager: no {} screen in the scene for '{}'",
                                  SingletonRegistry::TypeName(typeid(T)), field);
}

template <class T>
void ShowIfPresent(const platform::Ref<T>& screen) {
  if (T* view = screen.Get()) view->Show();
}

template <class T>
void HideIfPresent(const platform::Ref<T>& screen) {
  if (T* view = screen.Get()) view->Hide();
}

}  // namespace

platform::Signal<UIManager::UIViews>& UIManager::EventOnUIDisplay() {
  static platform::Signal<UIViews> s_Event;
  return s_Event;
}

void UIManager::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_FullStar", m_FullStar);
  fields.Add("m_EmptyStar", m_EmptyStar);
  fields.Add("m_CurrentWorld", m_CurrentWorld);
}

void UIManager::Awake() {
  Fetch(m_Main, "m_Main");
  Fetch(m_Game, "m_Game");
  Fetch(m_Success, "m_Success");
  Fetch(m_Failure, "m_Failure");
  Fetch(m_Worlds, "m_Worlds");
  Fetch(m_Levels, "m_Levels");
  Fetch(m_Minigame, "m_Minigame");
  Fetch(m_NodesBar, "m_NodesBar");
  Fetch(m_LandMarkUnlock, "m_LandMarkUnlock");
  Fetch(m_LeaderboardView, "m_LeaderboardView");
  Fetch(m_StructureSkinUnlock, "m_StructureSkinUnlock");
}

void UIManager::Start() {
  SwitchOffAllViews();
  DisplayView(UIViews::MAIN);
}

void UIManager::DisplayView(UIViews view) {
  // There is no default branch: a new UIViews value needs its own case here, or it is announced
  // with no screen shown.
  switch (view) {
    case UIViews::MAIN: ShowIfPresent(m_Main); break;
    case UIViews::GAME:
      ShowIfPresent(m_Game);
      ShowIfPresent(m_NodesBar);
      break;
    case UIViews::FAILURE: ShowIfPresent(m_Failure); break;
    case UIViews::SUCCESS: break;
    case UIViews::WORLDS: ShowIfPresent(m_Worlds); break;
    case UIViews::LEVELS: ShowIfPresent(m_Levels); break;
    case UIViews::MINIGAME: ShowIfPresent(m_Minigame); break;
    case UIViews::STRUCTURE_SKIN_UNLOCK: ShowIfPresent(m_StructureSkinUnlock); break;
  }
  // Listeners run before m_CurrentView changes. On a switch from MAIN to GAME they receive GAME as
  // the argument while the field still reads MAIN.
  EventOnUIDisplay().Invoke(view);
  m_CurrentView = view;
}

void UIManager::SwitchView(UIViews newView) {
  // Nothing checks for the view already being current, so switching to it hides its screens and
  // shows them again.
  SwitchOffAllViews();
  DisplayView(newView);
}

// Screens left out of this list stay open across SwitchView. A new screen that should close needs
// a line here, besides its fetch in Awake and its entry in AllScreens.
void UIManager::SwitchOffAllViews() {
  HideIfPresent(m_Main);
  HideIfPresent(m_Game);
  HideIfPresent(m_Success);
  HideIfPresent(m_Worlds);
  HideIfPresent(m_Levels);
  HideIfPresent(m_Failure);
  HideIfPresent(m_Minigame);
  HideIfPresent(m_NodesBar);
  HideIfPresent(m_StructureSkinUnlock);
}

// Includes the landmark and leaderboard screens, so a full scene gives eleven entries where
// SwitchOffAllViews hides nine. The pointers do not own the screens.
std::vector<ViewBase*> UIManager::AllScreens() const {
  std::vector<ViewBase*> screens;
  const auto add = [&screens](ViewBase* view) {
    if (view != nullptr) screens.push_back(view);
  };
  add(m_Main.Get());
  add(m_Game.Get());
  add(m_Success.Get());
  add(m_Failure.Get());
  add(m_Worlds.Get());
  add(m_Levels.Get());
  add(m_Minigame.Get());
  add(m_NodesBar.Get());
  add(m_LandMarkUnlock.Get());
  add(m_LeaderboardView.Get());
  add(m_StructureSkinUnlock.Get());
  return screens;
}

std::string ToString(UIManager::UIViews view) {
  // Looks the value up in the name table: 7 gives "STRUCTURE_SKIN_UNLOCK", while 9 has no entry
  // and gives "9".
  for (const auto& [value, name] : platform::EnumNames<UIManager::UIViews>::c_Values) {
    if (value == view) return name;
  }
  return std::to_string(static_cast<int>(view));
}
