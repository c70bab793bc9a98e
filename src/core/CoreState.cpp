/*
 * Takes a snapshot of the game flow as one JSON object, asking the phase machine, the screen
 * manager, the shop, the clock, the remote configuration, the active scene and the SDK driver in
 * turn. It keeps nothing between calls, so each dump shows the moment it was taken.
 */
#include "core/CoreState.h"

#include "core/phases/FSMManager.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/screens/UIManager.h"
#include "core/sdk/LocalSdkDriver.h"
#include "core/shop/ShopVisual.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

#include <typeinfo>

nlohmann::json CoreStateJson() {
  nlohmann::json state = nlohmann::json::object();
  FSMManager* fsm = FSMManager::Instance();
  // Both branches are wrapped because the conditional needs one common type; a default-made json
  // value is null.
  state["phase"] = fsm != nullptr ? nlohmann::json(ToString(fsm->currentPhase())) : nlohmann::json();
  // Input and level are reached through the phase machine, so without it inputEnabled is null and
  // level_index is missing, even if those objects exist.
  const InputControl* input = fsm != nullptr ? fsm->GetInput() : nullptr;
  state["inputEnabled"] = input != nullptr ? nlohmann::json(input->InputsEnabled()) : nlohmann::json();
  // Known once a level is loaded; left out before (no level manager, or one that has loaded no
  // level yet: index -2), so the dump keeps it null.
  if (const LevelStatus* level = fsm != nullptr ? fsm->GetLevel() : nullptr; level != nullptr && level->GetLevelIndex() >= 0) {
    state["level_index"] = level->GetLevelIndex();
  }

  UIManager* ui = UIManager::Instance();
  state["currentView"] = ui != nullptr ? nlohmann::json(ToString(ui->m_CurrentView)) : nlohmann::json();
  // Starts as an array, so with no screen shown the key holds an empty list and not null.
  nlohmann::json views = nlohmann::json::array();
  if (ui != nullptr) {
    for (ViewBase* view : ui->AllScreens()) {
      // The dereference makes typeid give the screen's actual class, such as MainMenuView, instead
      // of ViewBase.
      if (view->IsVisible()) views.push_back(SingletonRegistry::TypeName(typeid(*view)));
    }
  }
  // The shop is asked separately from the screen manager's list and added under a fixed name.
  if (const ShopVisual* shop = ShopVisual::Instance(); shop != nullptr && shop->IsVisible()) {
    views.push_back("ShopVisual");
  }
  state["views"] = std::move(views);

  state["timeScale"] = platform::Time::timeScale;
  state["targetFrameRate"] = platform::Time::targetFrameRate;
  state["remoteSettingsReady"] = RemoteConfigLoader::IsInitFinished();
  state["gameConfig"] = RemoteConfigLoader::CurrentGameConfig
                            ? nlohmann::json(RemoteConfigLoader::CurrentGameConfig->GetPath())
                            : nlohmann::json();
  state["scene"] = platform::SceneManager::GetActiveScene().GetName();
  const LocalSdkDriver* driver = platform::FindObjectOfExactType<LocalSdkDriver>();
  state["sdkScreen"] = driver != nullptr ? nlohmann::json(driver->PlaceholderText()) : nlohmann::json();
  return state;
}
