/// @file StructurePlatformPowerup: a pick-up that builds a frozen horizontal truss of nodes.
#pragma once

#include "core/tuning/MinMaxValueBasedOnRequirement.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"
#include "powerups/PowerUpBase.h"

#include <glm/vec2.hpp>

#include <vector>

namespace platform {
class Collider2D;
class Transform;
}  // namespace platform

/// Builds a truss outward from m_SpawnPoint: a centre node, then columns m_Offset apart on both
/// sides, double (two nodes m_HeightOffset apart) and single in turn, while the last column
/// stands closer than m_SideTotalDistance; each node is locked, may blast around it, and the
/// whole structure freezes from the centre at the end.
class StructurePlatformPowerup : public PowerUpBase {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void OnPickup(Ball& ball) override;
  bool Building() const { return m_Started; }

  /// The truss's nodes relative to the centre, in building order; each inner list is one step
  /// (the centre, then a column pair). An offset that is not a positive finite number would
  /// never reach the end: only the centre (logged by the caller).
  static std::vector<std::vector<glm::vec2>> Layout(float sideTotalDistance, float offset, float heightOffset);
  /// The side distances the columns stand at, in order.
  static std::vector<float> ColumnDistances(float sideTotalDistance, float offset);

  MinMaxValueBasedOnRequirement m_DelayBasedOnDistance;
  float m_StartDelay = 0.2f;
  float m_SideTotalDistance = 15.0f;
  float m_Offset = 3.5f;
  float m_HeightOffset = 3.5f;
  platform::Ref<platform::Transform> m_SpawnPoint;
  platform::Ref<platform::Collider2D> m_Collider;
  bool m_UseExplosions = true;
  platform::LayerMask m_ExplosionLayer;
  float m_ExplosionRadius = 3.0f;
  bool m_EffectLaunched = false;

 private:
  platform::Routine Construct();

  platform::RoutineHandle m_Sequence;
  bool m_Started = false;
};
