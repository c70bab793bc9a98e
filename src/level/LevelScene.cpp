/// @file LevelScene: the level's managers from their templates.
#include "level/LevelScene.h"

#include "level/lifecycle/LevelManager.h"
#include "level/lifecycle/LevelScreens.h"
#include "level/LevelTypes.h"
#include "level/progression/ProgressionManager.h"
#include "level/progression/SelfAnalyticsManager.h"
#include "level/zoning/ZoningManager.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <memory>

namespace {

// Puts the level's managers into the scene, each from its template or, where that cannot serve, as
// a bare component. A manager whose Instance() is already set is not made again, though an
// existing LevelManager gets the template's values copied in. AddLevelToGameScene runs this first
// and then adds the LevelScreens object.
template <class T>
void AddManager(const char* path, const char* name) {
  if (T::Instance() != nullptr) return;
  const std::shared_ptr<platform::SceneObject> authored = platform::Resources::LoadTemplate(path);
  // A template that loads but lacks T counts as a failure too, since instantiating it would still
  // leave the scene without the manager.
  if (authored != nullptr && authored->GetComponent<T>() != nullptr) {
    platform::Instantiate(*authored);
    return;
  }
  platform::Log::Error("The {} template '{}' did not load or holds none; a bare one is made", name, path);
  platform::SceneManager::CreateObject(name)->AddComponent<T>();
}

}  // namespace

void AddLevelManagersToScene(platform::Scene&) {
  // Comes before the first LoadTemplate, because the templates name their components by the
  // registered names.
  RegisterLevelTypes();
  if (LevelManager* existing = LevelManager::Instance()) {
    // Made earlier by another part (the sandbox's supply): it takes the authored values.
    const std::shared_ptr<platform::SceneObject> authored = platform::Resources::LoadTemplate(c_LevelManagerTemplate);
    const LevelManager* values = authored != nullptr ? authored->GetComponent<LevelManager>() : nullptr;
    // Only values are copied, so the object stays the same one and pointers to it remain good.
    // Without a usable template it keeps the values it has.
    if (values != nullptr) platform::FieldList::Copy(*existing, *values);
  } else {
    AddManager<LevelManager>(c_LevelManagerTemplate, "LevelManager");
  }
  AddManager<ZoningManager>(c_ZoningManagerTemplate, "ZoningManager");
  AddManager<ProgressionManager>(c_ProgressionManagerTemplate, "ProgressionManager");
  AddManager<SelfAnalyticsManager>(c_SelfAnalyticsManagerTemplate, "SelfAnalyticsManager");
}

void AddLevelToGameScene(platform::Scene& scene) {
  AddLevelManagersToScene(scene);
  platform::SceneManager::CreateObject("LevelScreens")->AddComponent<LevelScreens>();
}
