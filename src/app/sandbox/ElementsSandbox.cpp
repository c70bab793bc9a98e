/*
 * Puts a showcase of level elements into the scene from a template and fills a debug panel
 * category that drives them. The actions look up water, buttons, camera and managers when they are
 * run, so they hold no pointers that could outlive the scene. A component on the showcase removes
 * the category again when the showcase is destroyed. The low gravity object is shared between its
 * toggle and that cleanup through one static reference.
 */
#include "sandbox/ElementsSandbox.h"

#include "sandbox/Sandbox.h"

#include "core/phases/FSMManager.h"
#include "elements/buttons/MecanismButton.h"
#include "elements/hazards/GravityModifier.h"
#include "elements/hazards/Water.h"
#include "level/lifecycle/LevelManager.h"
#include "platform/assets/Resources.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/log/Log.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "ui/cameras/MainCamera.h"

#include <fmt/format.h>

#include <memory>

namespace app {
namespace {

/// Low gravity of the debug switch.
constexpr glm::vec2 c_LowGravity{0.0f, -3.0f};

/// Where the views look, by the showcase's layout.
struct View {
  const char* name;
  glm::vec2 at;
};
// The positions follow the template's layout by hand, so moving an element there means changing
// its row here. Each row becomes one action, "high up" giving "View high up".
constexpr View c_Views[] = {{"water", {-10.0f, 1.0f}}, {"gate", {-5.5f, 1.0f}},   {"hazards", {5.5f, 1.0f}},
                            {"wind", {10.5f, 2.0f}},   {"high up", {-3.0f, 7.0f}}, {"arm", {5.0f, 4.5f}}};

// The reference is also the switch's state: low gravity counts as on while Get() finds a modifier.
platform::Ref<GravityModifier>& LowGravity() {
  static platform::Ref<GravityModifier> modifier;
  return modifier;
}

void SetWaterPaused(bool paused) {
  for (Water* water : platform::FindObjectsOfType<Water>()) water->SetPaused(paused);
  platform::Log::Info("Sandbox water {}", paused ? "stopped" : "started");
}

void ToggleLowGravity() {
  platform::Ref<GravityModifier>& modifier = LowGravity();
  if (GravityModifier* live = modifier.Get()) {
    platform::Destroy(live->gameObject());
    // Cleared at once, so the next toggle makes a new modifier without depending on when the
    // destroyed object really goes.
    modifier.Reset();
    platform::Log::Info("Sandbox gravity back to normal");
    return;
  }
  GravityModifier* made = platform::SceneManager::CreateObject("LowGravity")->AddComponent<GravityModifier>();
  made->gravity = c_LowGravity;
  modifier = made;
  platform::Log::Info("Sandbox gravity low");
}

void PressAll(bool press) {
  for (MecanismButton* button : platform::FindObjectsOfType<MecanismButton>()) {
    if (press) {
      button->Press();
    } else {
      button->Release();
    }
  }
}

// Works only in the FAILURE phase. With a level object loaded, the level revives its own nodes;
// without one, only the phase is changed.
void Revive() {
  LevelManager* level = LevelManager::Instance();
  FSMManager* fsm = FSMManager::Instance();
  // The phase manager is required, while a missing level is allowed and leads to the plain phase
  // change below.
  if (fsm == nullptr || fsm->currentPhase() != GamePhase::FAILURE) {
    platform::Log::Warning("Nothing to revive in the sandbox");
    return;
  }
  if (level != nullptr && level->CurrentLevelObject() != nullptr) {
    level->ReviveNodes();
    return;
  }
  // No level is loaded in the sandbox: back to building, as a revive returns to GAME.
  fsm->ChangePhase(GamePhase::GAME);
}

void LookAt(glm::vec2 at) {
  MainCamera* camera = MainCamera::Instance();
  if (camera == nullptr) return;
  // The follow rule rests while looking elsewhere; "Back to building" of the sandbox resumes it.
  camera->SetEnabled(false);
  camera->MoveTo(glm::vec3(at, 0.0f));
}

/// Takes the category away with the showcase.
class ElementsSandboxDebug : public platform::Component {
 public:
  void OnDestroy() override {
    platform::DebugPanel::RemoveCategory(c_ElementsDebugCategory);
    // The modifier sits on an object created on its own, not under the showcase, so it would
    // otherwise stay behind and keep its gravity.
    if (GravityModifier* live = LowGravity().Get()) platform::Destroy(live->gameObject());
  }
};

void AddDebugEntries() {
  platform::DebugPanel::AddAction(c_ElementsDebugCategory, "Start water", [] { SetWaterPaused(false); });
  platform::DebugPanel::AddAction(c_ElementsDebugCategory, "Stop water", [] { SetWaterPaused(true); });
  platform::DebugPanel::AddAction(c_ElementsDebugCategory, "Toggle low gravity", [] { ToggleLowGravity(); });
  platform::DebugPanel::AddAction(c_ElementsDebugCategory, "Press buttons", [] { PressAll(true); });
  platform::DebugPanel::AddAction(c_ElementsDebugCategory, "Release buttons", [] { PressAll(false); });
  platform::DebugPanel::AddAction(c_ElementsDebugCategory, "Revive", [] { Revive(); });
  // The flag is static and nothing here resets it, so the choice outlasts the showcase.
  platform::DebugPanel::AddToggle(
      c_ElementsDebugCategory, "Water logs", [] { return Water::s_DevelopmentLogs; },
      [](bool on) { Water::s_DevelopmentLogs = on; });
  for (const View& view : c_Views) {
    platform::DebugPanel::AddAction(c_ElementsDebugCategory, fmt::format("View {}", view.name),
                                    [at = view.at] { LookAt(at); });
  }
}

}  // namespace

void AddElementsToSandbox(platform::Scene&) {
  const std::shared_ptr<platform::SceneObject> authored = platform::Resources::LoadTemplate(c_ElementsSandboxTemplate);
  if (!authored) {
    platform::Log::Error("The sandbox's elements '{}' did not load; the sandbox has no elements",
                         c_ElementsSandboxTemplate);
    // Leaves before any action is added, because without a showcase no component would take the
    // category away again.
    return;
  }
  platform::SceneObject* showcase = platform::Instantiate(*authored);
  // Attached before the actions are registered, so the cleanup is already in place when the
  // category appears.
  showcase->AddComponent<ElementsSandboxDebug>();
  AddDebugEntries();
}

}  // namespace app
