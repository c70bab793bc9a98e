/// @file ChunkData: bounds under rotation and scale, power-up slots, looks and width.
#include "level/chunks/ChunkData.h"

#include "level/powerups/PowerUpAdditionalElements.h"
#include "level/powerups/PowerUpSpawnHook.h"
#include "platform/math/Random.h"
#include "platform/physics/colliders/PolygonCollider2D.h"
#include "platform/render/components/SplineShape.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>

// Works out where a level chunk's edges lie in the world, moves the chunk by an edge and fills its
// power-up slots. Top and Bottom take two local points through the transform and pick the higher
// or lower, so a chunk turned upside down still reports its upper edge as the top. The setters
// transform the same points as vectors, without the position, to find how far the pivot must lie
// from the wanted edge. Power-ups are made through PowerUpSpawnHook, and CalculateWidth measures
// collider outlines instead of the edges.
REGISTER_COMPONENT(ChunkData);

void ChunkData::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_MinLevel", m_MinLevel);
  fields.Add("m_MaxLevel", m_MaxLevel);
  fields.Add("m_ChunkSize", m_ChunkSize);
  fields.Add("m_CenterOffset", m_CenterOffset);
  fields.Add("m_SpawnMultiplePowerUps", m_SpawnMultiplePowerUps);
  fields.Add("m_PowerUpSpawnPoints", m_PowerUpSpawnPoints);
  fields.Add("m_SpecialPowerUps", m_SpecialPowerUps);
  fields.Add("m_XChunkSize", m_XChunkSize);
}

// The two m_Tmp fields are scratch space that Top overwrites as well, and a half turn swaps which
// one is larger. With local points at y 5 and -5 and the chunk at y 10, the results are 15 and 5
// in either order, and the bottom is 5.
glm::vec3 ChunkData::Bottom() {
  const platform::Transform& tr = transform();
  m_TmpMaxY = tr.TransformPoint(LocalTop()).y;
  m_TmpMinY = tr.TransformPoint(LocalBottom()).y;
  const glm::vec3 position = tr.position();
  return {position.x, std::min(m_TmpMaxY, m_TmpMinY), position.z};
}

glm::vec3 ChunkData::Top() {
  const platform::Transform& tr = transform();
  m_TmpMaxY = tr.TransformPoint(LocalTop()).y;
  m_TmpMinY = tr.TransformPoint(LocalBottom()).y;
  const glm::vec3 position = tr.position();
  return {position.x, std::max(m_TmpMaxY, m_TmpMinY), position.z};
}

// TransformVector applies turn and scale but no position, which gives each edge's offset from the
// pivot. With a lower offset of -5 and a wanted bottom of 20, the pivot goes to 25.
void ChunkData::SetBottom(glm::vec3 v) {
  platform::Transform& tr = transform();
  const float top = tr.TransformVector(LocalTop()).y;
  const float bottom = tr.TransformVector(LocalBottom()).y;
  tr.SetPosition({v.x, v.y - std::min(top, bottom), v.z});
}

// Uses the higher offset: with 5 and a wanted top of 20, the pivot goes to 15.
void ChunkData::SetTop(glm::vec3 v) {
  platform::Transform& tr = transform();
  const float top = tr.TransformVector(LocalTop()).y;
  const float bottom = tr.TransformVector(LocalBottom()).y;
  tr.SetPosition({v.x, v.y - std::max(top, bottom), v.z});
}

glm::vec3 ChunkData::Left() {
  const platform::Transform& tr = transform();
  // The half size is a local length, so the scale applies to it: half size 4 at scale 2 with the
  // chunk at x 10 gives 2.
  m_TmpMinX = tr.TransformPoint({-HalfXSize(), 0.0f, 0.0f}).x;
  const glm::vec3 position = tr.position();
  return {m_TmpMinX, position.y, position.z};
}

glm::vec3 ChunkData::Right() {
  const platform::Transform& tr = transform();
  // Shares its scratch field with Left, so after this call m_TmpMinX holds the right edge.
  m_TmpMinX = tr.TransformPoint({HalfXSize(), 0.0f, 0.0f}).x;
  const glm::vec3 position = tr.position();
  return {m_TmpMinX, position.y, position.z};
}

// The pivot goes half a width to the right of the wanted edge: half size 4 at scale 1 and v.x 10
// put it at 14.
void ChunkData::SetLeft(glm::vec3 v) {
  platform::Transform& tr = transform();
  const float h = tr.TransformVector({HalfXSize(), 0.0f, 0.0f}).x;
  tr.SetPosition({v.x + h, v.y, v.z});
}

void ChunkData::SetRight(glm::vec3 v) {
  platform::Transform& tr = transform();
  const float h = tr.TransformVector({HalfXSize(), 0.0f, 0.0f}).x;
  tr.SetPosition({v.x - h, v.y, v.z});
}

glm::vec2 ChunkData::Size() {
  const float width = Right().x - Left().x;
  const float height = Top().y - Bottom().y;
  return {width, height};
}

// Returns the last place a power-up was put, or the chunk's own position when no slot has a place
// to offer.
glm::vec3 ChunkData::SpawnPowerUp(bool usePrefabUtility, platform::Transform* forcedParent) {
  const platform::Transform& tr = transform();
  glm::vec3 result = tr.position();
  for (const PowerUpSpots& slot : m_PowerUpSpawnPoints) {
    if (slot.m_Positions.empty()) continue;
    // One place is drawn per slot. The upper bound is the size itself, so the draw has to exclude
    // it for the index to stay in range.
    const int pick = platform::Random::Range(0, static_cast<int>(slot.m_Positions.size()));
    const glm::vec2 local = slot.m_Positions[static_cast<std::size_t>(pick)];
    result = tr.TransformPoint({local.x, local.y, 0.0f});
    PowerUpSpawnHook::SpawnPowerUp(slot.m_PowerUpType, result, usePrefabUtility, forcedParent);
    // Reached only after a spawn, so empty slots skipped above do not use up the single power-up.
    if (!m_SpawnMultiplePowerUps) break;
  }
  return result;
}

bool ChunkData::HasSpecialPowerUpSlot(EPowerUpType type) const {
  return std::any_of(m_SpecialPowerUps.begin(), m_SpecialPowerUps.end(),
                     [type](const PowerUpSpots& slot) { return slot.m_PowerUpType == type; });
}

// Fills every position of the first slot with this type, where SpawnPowerUp draws one. Without
// such a slot it returns early and the additional elements stay as they are.
void ChunkData::SpawnSpecialPowerUp(EPowerUpType type) {
  const auto slot = std::find_if(m_SpecialPowerUps.begin(), m_SpecialPowerUps.end(),
                                 [type](const PowerUpSpots& spots) { return spots.m_PowerUpType == type; });
  if (slot == m_SpecialPowerUps.end()) return;
  const glm::vec3 origin = transform().position();
  for (const glm::vec2 offset : slot->m_Positions) {
    // The offset is added without the chunk's turn or scale: a chunk at (10, 20) with offset (1,
    // 3) gives (11, 23) even at scale 2.
    PowerUpSpawnHook::SpawnPowerUp(type, {origin.x + offset.x, origin.y + offset.y, origin.z}, false,
                                   nullptr);
  }
  // Passing true includes inactive children, which are the ones that SetActive has to switch on.
  for (PowerUpAdditionalElements* element :
       GetComponentsInChildren<PowerUpAdditionalElements>(true)) {
    if (element->m_PowerUpType == type) element->gameObject().SetActive(true);
  }
}

void ChunkData::SetSpriteShapes(const std::shared_ptr<platform::SplineShapeProfile>& profile) {
  // Emptied first, so a second call does not list the same shapes twice.
  m_AllShapes.clear();
  for (platform::SplineShape* shape : GetComponentsInChildren<platform::SplineShape>(true)) {
    m_AllShapes.emplace_back(shape);
    shape->SetProfile(profile);
  }
}

float ChunkData::CalculateWidth() {
  // The colliders' own outlines, not their physics bounds: a template lies in no world.
  float right = 0.0f;
  // Both extremes start at 0, so the span includes x 0: outlines from 2 to 6 measure 6 before the
  // lean is added.
  float left = 0.0f;
  for (const platform::PolygonCollider2D* collider :
       GetComponentsInChildren<platform::PolygonCollider2D>(true)) {
    const platform::Transform& owner = collider->transform();
    for (const glm::vec2 point : collider->points()) {
      const float x = owner.TransformPoint({point.x, point.y, 0.0f}).x;
      right = std::max(right, x);
      left = std::min(left, x);
    }
  }
  const platform::Transform& tr = transform();
  // A signed distance from the top point's x to the bottom point's: bottom at 1 and top at -1 add
  // 2, the reverse takes 2 away, and equal x adds nothing.
  const float lean = tr.TransformPoint(LocalBottom()).x - tr.TransformPoint(LocalTop()).x;
  return (right - left) + lean;
}
