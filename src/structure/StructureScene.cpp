/// @file The structure's part of the game scene.
#include "structure/StructureScene.h"

#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "structure/manager/BallManager.h"

#include <memory>

// Gives the game scene its node manager by one of two routes: a copy of the authored template, or
// a newly created object with a default BallManager.
void AddStructureToGameScene(platform::Scene&) {
  const std::shared_ptr<platform::SceneObject> authored = platform::Resources::LoadTemplate(c_BallManagerTemplate);
  // A template that loads but carries no BallManager on its object takes the same fallback as one
  // that is missing.
  if (authored && authored->GetComponent<BallManager>() != nullptr) {
    platform::Instantiate(*authored);
    return;
  }
  platform::Log::Error("The node manager '{}' did not load; a bare one without a node template is used",
                       c_BallManagerTemplate);
  platform::SceneManager::CreateObject("BallManager")->AddComponent<BallManager>();
}
