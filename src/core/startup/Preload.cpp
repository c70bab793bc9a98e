/*
 * Sends both cases, settings already finished or still to come, through LaunchGame, which drops
 * the subscription and latches m_Launched so that repeated calls do nothing.
 */
#include "core/startup/Preload.h"

#include "core/remote/RemoteConfigLoader.h"
#include "core/startup/GameScenes.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

void Preload::Awake() {
  if (RemoteConfigLoader::IsInitFinished()) {
    LaunchGame();
    return;
  }
  m_InitToken = RemoteConfigLoader::OnInitFinishedEvent().Subscribe([this] { LaunchGame(); });
}

void Preload::OnDestroy() { m_InitToken.Reset(); }

void Preload::LaunchGame() {
  m_InitToken.Reset();
  if (m_Launched) return;
  // Set before the scene check, so a launch refused below still counts and a later call does not
  // retry it.
  m_Launched = true;
  if (platform::SceneManager::IsLoadPending() ||
      gameObject().GetScene() != &platform::SceneManager::GetActiveScene()) {
    platform::Log::Warning("Preload: another scene is loaded or loading; the game scene is not started");
    return;
  }
  platform::SceneManager::LoadScene(GameScenes::c_GameScene);
}
