/*
 * Adds the power-ups and the fever to a game scene and fills their debug category. The setup runs
 * in a fixed order: type names, pictures, the systems template, the gauge, then the debug entries.
 * The debug actions keep no pointers; they look up the spawner, the nodes and the fever when
 * pressed, and do nothing or log a warning when these are absent.
 */
#include "powerups/PowerUpsScene.h"

#include "platform/assets/Resources.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/log/Log.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UIResources.h"
#include "powerups/ExtraNodesPowerup.h"
#include "powerups/PowerUpLooks.h"
#include "powerups/PowerUpSpawner.h"
#include "powerups/PowerUpsTypes.h"
#include "powerups/fever/FeverActivator.h"
#include "powerups/fever/FeverController.h"
#include "powerups/fever/FeverEffect.h"
#include "powerups/fever/FeverGauge.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include <fmt/format.h>

#include <memory>

namespace {

// Above the top node, where the next placed node reaches it at once.
constexpr float c_DebugSpawnAbove = 1.4f;

// With the top node at height 7.5 the power-up appears at 8.9. Without a node it falls back to (0,
// 2, 0) and so appears at height 3.4.
void SpawnOverTop(EPowerUpType type) {
  const BallManager* balls = BallManager::Instance();
  const Ball* top = balls != nullptr ? balls->HighestBall() : nullptr;
  const glm::vec3 at = top != nullptr ? top->transform().position() : glm::vec3(0.0f, 2.0f, 0.0f);
  if (SpawnPowerUpAt(type, at + glm::vec3(0.0f, c_DebugSpawnAbove, 0.0f)) == nullptr) {
    platform::Log::Warning("No {} power-up to spawn (no spawner, or special power-ups are off)", ToString(type));
  }
}

void FillFever() {
  FeverController* fever = FeverController::Instance();
  if (fever == nullptr) return;
  // The cooldown is ended before the energy goes in, so the controller is no longer cooling down
  // when AddEnergy runs.
  if (fever->State() == FeverController::EState::COOLDOWN) fever->ClearCooldown();
  fever->AddEnergy(fever->MaxEnergy());
}

void AddDebugEntries() {
  // The entries come from the enum's name table, so a kind added there gets its own action without
  // a change here.
  for (const auto& [type, name] : platform::EnumNames<EPowerUpType>::c_Values) {
    if (type == EPowerUpType::GHOST) continue;
    // The action runs long after this loop has ended, so it must hold its own copy of the kind;
    // the name is already formatted into the label.
    platform::DebugPanel::AddAction(c_PowerUpsDebugCategory, fmt::format("Spawn {}", name),
                                    [type = type] { SpawnOverTop(type); });
  }
  platform::DebugPanel::AddAction(c_PowerUpsDebugCategory, "Fill fever", [] { FillFever(); });
  platform::DebugPanel::AddAction(c_PowerUpsDebugCategory, "Arm fever", [] {
    if (FeverController* fever = FeverController::Instance(); fever != nullptr && fever->Activator() != nullptr) {
      fever->Activator()->SetTrigger();
    }
  });
  platform::DebugPanel::AddAction(c_PowerUpsDebugCategory, "Trigger fever", [] {
    FeverController* fever = FeverController::Instance();
    FeverActivator* activator = fever != nullptr ? fever->Activator() : nullptr;
    // Everything is checked before UseFever, so the fever is not used up when there is no effect
    // to show it.
    if (activator == nullptr || activator->m_FeverBuildingEffect == nullptr) return;
    fever->UseFever();
    activator->m_FeverBuildingEffect->TriggerFever(activator->m_NodesCount);
  });
  // Reads as on only for exactly 5; any other value shows as off, and switching off writes -1.
  platform::DebugPanel::AddToggle(
      c_PowerUpsDebugCategory, "Extra nodes give 5", [] { return ExtraNodesPowerup::s_GivenNodes == 5; },
      [](bool on) { ExtraNodesPowerup::s_GivenNodes = on ? 5 : -1; });
  platform::DebugPanel::AddToggle(c_PowerUpsDebugCategory, "Extra nodes freeze", [] { return ExtraNodesPowerup::Freeze(); },
                                  [](bool on) { ExtraNodesPowerup::SetFreeze(on); });
  platform::DebugPanel::AddToggle(c_PowerUpsDebugCategory, "Extra nodes aim assist",
                                  [] { return ExtraNodesPowerup::AimAssist(); },
                                  [](bool on) { ExtraNodesPowerup::SetAimAssist(on); });
}

}  // namespace

void AddPowerUpsToGameScene(platform::Scene&) {
  // Must come before the template is loaded, since the template's file refers to its components by
  // these names.
  RegisterPowerUpsTypes();
  // Without a texture library only the pictures are skipped; the systems are still made.
  if (platform::TextureLibrary* textures = platform::ui::UIResources::Textures()) PowerUpLooks::AddTo(*textures);
  const std::shared_ptr<platform::SceneObject> authored = platform::Resources::LoadTemplate(c_PowerUpSystemsTemplate);
  if (authored != nullptr) {
    platform::Instantiate(*authored);
  } else {
    platform::Log::Error("The power-up systems '{}' did not load; the level's power-ups are not made",
                         c_PowerUpSystemsTemplate);
  }
  // Reached even when the template failed to load, so the gauge and the debug entries do not
  // depend on it.
  FeverGauge::CreateOnGameScreen();
  // Clears the entries of an earlier scene first; otherwise each new game scene would add the same
  // actions again.
  platform::DebugPanel::RemoveCategory(c_PowerUpsDebugCategory);
  AddDebugEntries();
}

platform::SceneObject* SpawnPowerUpAt(EPowerUpType type, glm::vec3 position) {
  PowerUpSpawner* spawner = PowerUpSpawner::Instance();
  return spawner != nullptr ? spawner->SpawnPowerUp(type, position) : nullptr;
}
