/*
 * Registers the scenes and UI types, then hands GameScenes a camera maker and a list of part
 * builders. The structure part is added on both paths; the flag then picks either the sandbox or
 * the level with its power-ups.
 */
#include "GameSceneSetup.h"

#include "core/GameBootstrap.h"
#include "core/startup/GameScenes.h"
#include "level/LevelScene.h"
#include "powerups/PowerUpsScene.h"
#include "platform/log/Log.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxContents.h"
#include "structure/StructureScene.h"
#include "ui/UiTypes.h"
#include "ui/cameras/MainCamera.h"

namespace app {

void SetUpGameScene(bool sandbox, std::string_view sandboxContent) {
  RegisterGameScenes();
  RegisterUiTypes();
  GameScenes::SetCameraMaker(&MainCamera::CreateForGameScene);
  GameScenes::AddScenePart(&AddStructureToGameScene);
  if (sandbox) {
    GameScenes::AddScenePart(&AddSandboxToGameScene);
    // An empty name asks for the bare sandbox and is not logged; an unknown one is logged and
    // setup carries on.
    if (!sandboxContent.empty()) {
      if (const SandboxContent* content = FindSandboxContent(sandboxContent)) {
        if (content->powerUps) GameScenes::AddScenePart(&AddPowerUpsToGameScene);
        GameScenes::AddScenePart(content->add);
      } else {
        platform::Log::Error("Unknown sandbox content '{}' (the sandbox knows: {}); the bare sandbox is built",
                             sandboxContent, SandboxContentNames());
      }
    }
  } else {
    GameScenes::AddScenePart(&AddLevelToGameScene);
    GameScenes::AddScenePart(&AddPowerUpsToGameScene);
  }
}

}  // namespace app
