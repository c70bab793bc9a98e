/// @file PowerUpBase: a pick-up of the level, collected by a node touching its trigger.
#pragma once

#include "core/config/TemplateAsset.h"
#include "level/powerups/EPowerUpType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Collider2D;
class SceneObject;
}  // namespace platform

class Ball;

/// The base of every power-up: a node (not one sprayed by a shrapnel power-up) entering the
/// object's trigger collects it. The base pick-up plays the pick-up particles and removes the
/// power-up; each kind does its own thing around that.
class PowerUpBase : public platform::Component {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;

  /// The node `ball` collected the power-up: particles, then Die.
  virtual void OnPickup(Ball& ball);
  /// Shows or hides the look (m_Visual).
  virtual void SetVisible(bool visible);
  /// Removes the power-up's object.
  virtual void Die();
  /// A copy of m_PickupParticles where the power-up stands, unrotated.
  virtual void SpawnParticles();

  EPowerUpType m_Type = EPowerUpType::MORE_NODES;
  TemplateAsset m_PickupParticles;
  platform::Ref<platform::SceneObject> m_Visual;
};
