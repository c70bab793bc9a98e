#include "GameSceneSetup.h"

#include "core/GameBootstrap.h"
#include "core/startup/GameScenes.h"
#include "level/LevelScene.h"
#include "sandbox/Sandbox.h"
#include "structure/StructureScene.h"
#include "ui/UiTypes.h"
#include "ui/cameras/MainCamera.h"

namespace app {

void SetUpGameScene(bool sandbox) {
  RegisterGameScenes();
  RegisterUiTypes();
  GameScenes::SetCameraMaker(&MainCamera::CreateForGameScene);
  GameScenes::AddScenePart(&AddStructureToGameScene);
  if (sandbox) {
    GameScenes::AddScenePart(&AddSandboxToGameScene);
  } else {
    GameScenes::AddScenePart(&AddLevelToGameScene);
  }
}

}  // namespace app
