/// @file ChunkData: the root of a chunk template, a piece of level the generator stacks.
#pragma once

#include "level/powerups/PowerUpSpots.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace platform {
class SplineShape;
class SplineShapeProfile;
class Transform;
}  // namespace platform

/// A chunk: authored terrain, anchors and power-up slots that the procedural generator places
/// between the level's start and its goal zone. It knows its vertical extent (m_ChunkSize about
/// m_CenterOffset) and its width (m_XChunkSize, centred on its origin), and keeps its edges where
/// asked however it is rotated or scaled.
class ChunkData : public platform::Component {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  float HalfSize() const { return m_ChunkSize * 0.5f; }
  float HalfXSize() const { return m_XChunkSize * 0.5f; }

  /// (x, the lower world y of its two vertical edges, z) of the chunk; the edges' y go to
  /// m_TmpMaxY and m_TmpMinY.
  glm::vec3 Bottom();
  /// The same with the upper edge.
  glm::vec3 Top();
  /// Moves the chunk so that its lower edge lies at v.y (x and z as given).
  void SetBottom(glm::vec3 v);
  /// Moves the chunk so that its upper edge lies at v.y.
  void SetTop(glm::vec3 v);
  /// (world x of its left edge, y, z); the x goes to m_TmpMinX.
  glm::vec3 Left();
  glm::vec3 Right();
  /// Moves the chunk so that its left edge lies at v.x (y and z as given).
  void SetLeft(glm::vec3 v);
  void SetRight(glm::vec3 v);
  /// (Right.x − Left.x, Top.y − Bottom.y).
  glm::vec2 Size();

  /// Asks for the ordinary power-ups: for each slot with places, in order, one place drawn at
  /// random (through the chunk's transform into the world); only the first when
  /// m_SpawnMultiplePowerUps is off. Answers the last place used, or the chunk's position.
  glm::vec3 SpawnPowerUp(bool usePrefabUtility, platform::Transform* forcedParent);
  bool HasSpecialPowerUpSlot(EPowerUpType type) const;
  /// One power-up of `type` at every place of the first slot of that type (a plain offset from
  /// the chunk's position), then switches on the chunk's extra scenery of that type.
  void SpawnSpecialPowerUp(EPowerUpType type);

  /// Collects every spline shape under the chunk into m_AllShapes and gives each `profile`.
  void SetSpriteShapes(const std::shared_ptr<platform::SplineShapeProfile>& profile);
  /// An authoring aid: the chunk's width from the outlines of its polygon colliders (from its
  /// origin at least), plus the sideways lean of a rotated chunk.
  float CalculateWidth();

  /// First level index at which the chunk may be chosen.
  int m_MinLevel = 0;
  /// Level index from which it may no longer be chosen; 0 or less: no upper bound.
  int m_MaxLevel = 0;
  float m_ChunkSize = 10.0f;
  /// The centre's height above the origin, in the chunk's local space.
  float m_CenterOffset = 0.0f;
  /// Every slot spawns; otherwise only the first that can.
  bool m_SpawnMultiplePowerUps = false;
  std::vector<PowerUpSpots> m_PowerUpSpawnPoints;
  std::vector<PowerUpSpots> m_SpecialPowerUps;
  float m_XChunkSize = 9.0f;

  /// Scratch of the bound reads.
  float m_TmpMaxY = 0.0f;
  float m_TmpMinY = 0.0f;
  float m_TmpMaxX = 0.0f;
  float m_TmpMinX = 0.0f;
  /// Filled by SetSpriteShapes.
  std::vector<platform::Ref<platform::SplineShape>> m_AllShapes;

 private:
  glm::vec3 LocalTop() const { return {0.0f, m_CenterOffset + HalfSize(), 0.0f}; }
  glm::vec3 LocalBottom() const { return {0.0f, m_CenterOffset - HalfSize(), 0.0f}; }
};
