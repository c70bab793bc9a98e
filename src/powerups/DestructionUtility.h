/// @file DestructionUtility: the blast that destroys what lies in a circle.
#pragma once

#include "platform/physics/layers/LayerMask.h"
#include "platform/scene/Signal.h"

#include <glm/vec3.hpp>

#include <array>

namespace platform {
class Collider2D;
}

/// Destroys the objects of the colliders in a circle on given layers, at most c_MaxColliders a
/// blast, and announces each before it goes (debris). Blasts aim at the Destructible layer; a
/// node, a link, the goal or a trigger found there anyway (a content error) is left standing and
/// logged, so a blast never breaks the structure or the level's own areas.
class DestructionUtility {
 public:
  static constexpr int c_MaxColliders = 8;

  /// Destroys what overlaps the circle, the last found first. Answers how many went.
  static int Explode(glm::vec3 position, float radius, platform::LayerMask layers);
  /// Announces `collider` (EventOnExplode) and destroys its object; false, nothing done, for
  /// what a blast must never take.
  static bool Explode(platform::Collider2D& collider);
  static platform::Signal<platform::Collider2D&>& EventOnExplode();

 private:
  static inline std::array<platform::Collider2D*, c_MaxColliders> s_Colliders{};
};
