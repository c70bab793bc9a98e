/*
 * Asks for the start-up scene as soon as the component is created.
 */
#include "core/startup/LoadGameScene.h"

#include "core/startup/GameScenes.h"
#include "platform/scene/SceneManager.h"

void LoadGameScene::Awake() { platform::SceneManager::LoadScene(GameScenes::c_StartupScene); }
