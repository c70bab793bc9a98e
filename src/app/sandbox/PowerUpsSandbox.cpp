#include "sandbox/PowerUpsSandbox.h"

#include "platform/log/Log.h"
#include "platform/physics/colliders/BoxCollider2D.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "powerups/PowerUpsScene.h"

#include <array>

namespace app {
namespace {

struct Placement {
  EPowerUpType type;
  glm::vec2 at;
};

// Around the base (three nodes on the ground at the origin): the plain pick-ups a node or two
// away, the special ones a short climb up, each far enough from the others that one node takes
// one.
constexpr std::array<Placement, 6> c_Placements{{
    {EPowerUpType::MORE_NODES, {-1.6f, 2.4f}},
    {EPowerUpType::CURRENCY, {1.6f, 2.4f}},
    {EPowerUpType::SHRAPNEL_NODES, {-3.4f, 5.0f}},
    {EPowerUpType::BOMB, {4.6f, 7.4f}},
    {EPowerUpType::STRUCTURE_PLATFORM, {-2.5f, 9.5f}},
    {EPowerUpType::NO_GRAVITY_ZONE, {-2.5f, 15.5f}},
}};

// Breakable crates on the blast layer, where the bomb's and the platform's blasts reach them.
constexpr std::array<glm::vec2, 4> c_Crates{{{5.4f, 9.2f}, {5.4f, 10.4f}, {-6.2f, 10.4f}, {-6.2f, 11.6f}}};

void AddCrate(glm::vec2 at, int layer) {
  platform::SceneObject* crate = platform::SceneManager::CreateObject("Crate");
  crate->transform().SetPosition({at, 0.0f});
  crate->SetLayer(layer);
  crate->AddComponent<platform::BoxCollider2D>()->SetSize({1.1f, 1.1f});
  auto* picture = crate->AddComponent<platform::SpriteRenderer>();
  picture->m_Sprite = "rounded-box";
  picture->m_Color = platform::Color{0.78f, 0.6f, 0.4f, 1.0f};
  picture->m_Size = {1.1f, 1.1f};
}

}  // namespace

void AddPowerUpsToSandbox(platform::Scene&) {
  for (const Placement& placement : c_Placements) {
    if (SpawnPowerUpAt(placement.type, {placement.at, 0.0f}) == nullptr) {
      platform::Log::Warning("Sandbox content 'powerups': no {} power-up to place", ToString(placement.type));
    }
  }
  const int layer = platform::LayerMask::NameToLayer("Destructible");
  if (layer < 0) {
    platform::Log::Warning("Sandbox content 'powerups': no Destructible layer; the crates are left out");
    return;
  }
  for (const glm::vec2 at : c_Crates) AddCrate(at, layer);
}

}  // namespace app
