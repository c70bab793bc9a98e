/// @file NodeShrapnelPowerup: a pick-up that sprays a burst of loose nodes.
#pragma once

#include "core/config/TemplateAsset.h"
#include "level/generation/IntRange.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"
#include "powerups/PowerUpBase.h"

#include <glm/vec2.hpp>

#include <vector>

namespace platform {
class Transform;
}
class BallManager;

/// Sprays m_NodeCount loose nodes (of its own template) from m_SpawnPoint, m_NodesPerDelay at a
/// time with m_Delay between bursts. Sprayed nodes are marked invoked: they collect no power-up
/// and never join the structure.
class NodeShrapnelPowerup : public PowerUpBase {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  /// A count range given high to low is swapped (logged).
  void OnValidate() override;
  void OnPickup(Ball& ball) override;
  bool Spraying() const { return m_Started; }

  /// The number of nodes each burst sprays, in order, for `count` nodes at `perBurst` a burst;
  /// a pause follows every full burst (the last included). `perBurst` of 0 or less: one burst.
  static std::vector<int> Bursts(int count, int perBurst);

  platform::Ref<platform::Transform> m_SpawnPoint;
  TemplateAsset m_NodePrefab;
  /// Minimum and maximum count, both included.
  IntRange m_NodeCount{4, 6};
  /// Degrees either side of the spawn point's up direction.
  float m_Spread = 35.0f;
  /// Minimum and maximum impulse.
  glm::vec2 m_MinMaxSpreadForce{6.0f, 10.0f};
  float m_GravityScale = 1.0f;
  float m_Delay = 0.15f;
  int m_NodesPerDelay = 2;

 private:
  platform::Routine Spray();
  void SprayOne(BallManager& balls, glm::vec3 from, glm::vec3 up);

  platform::RoutineHandle m_Sequence;
  bool m_Started = false;
};
