/// @file LevelData: initialising a level, its looks and its stars.
#include "level/data/LevelData.h"

#include "core/abtests/ABTestManager.h"
#include "level/lifecycle/LevelManager.h"
#include "core/tuning/LevelSettings.h"
#include "core/zoning/Darkness.h"
#include "crowd/goals/Goal.h"
#include "level/data/PrefabSpawner.h"
#include "level/data/StartShapeEvolutionData.h"
#include "level/generation/ProceduralLevel.h"
#include "level/upgrades/LevelUpgrades.h"
#include "level/zoning/ZoningSet.h"
#include "platform/assets/AssetField.h"
#include "platform/log/Log.h"
#include "platform/math/Rounding.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/SplineShape.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/StartingShapeData.h"

#include <glm/geometric.hpp>

#include <algorithm>

// Readies a level for play and later changes its looks. Init runs once: it spawns the prefab
// copies, sets the darkness, has BallManager build the starting structure, settles which goal to
// use and builds the objective shape level with it. The goal has to be settled before the
// objective, whose position derives from it. Copies made by the spawners are remembered until
// OnDestroy. The profile setters collect the spline shapes afresh on each call, and EarnedStars
// turns a score into stars.
REGISTER_COMPONENT(LevelData);

void LevelData::StartingShape::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Pos", m_Pos);
  fields.Add("m_Data", m_Data);
}

void LevelData::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_LevelIcon", m_LevelIcon);
  fields.Add("m_IsDark", m_IsDark);
  fields.Add("m_OneStarScore", m_OneStarScore);
  fields.Add("m_TwoStarsScore", m_TwoStarsScore);
  fields.Add("m_ThreeStarsScore", m_ThreeStarsScore);
  fields.Add("m_BallSpawnPos", m_BallSpawnPos);
  fields.Add("m_StartingShapes", m_StartingShapes);
  fields.Add("m_ObjectiveShape", m_ObjectiveShape);
  fields.Add("m_Goal", m_Goal);
  fields.Add("m_GoalCount", m_GoalCount);
}

// Only the first starting shape is checked, because Init takes the workers' position from that
// shape's first node. A failure is logged and nothing is changed.
void LevelData::OnValidate() {
  const bool hasNode = !m_StartingShapes.empty() && m_StartingShapes.front().m_Data != nullptr &&
                       !m_StartingShapes.front().m_Data->m_Balls.empty();
  if (!hasNode) {
    platform::Log::Error("Level '{}' has no starting shape with a node: its workers have nowhere to start",
                         gameObject().GetName());
  }
}

void LevelData::OnDestroy() {
  // The copies stand at the scene's top level so that they do not move with the level; they
  // still belong to it, or every replay would leave another set behind.
  for (const platform::Ref<platform::SceneObject>& spawned : m_SpawnedObjects) {
    // A copy may already have gone during play; its Ref then gives null and is skipped.
    if (platform::SceneObject* object = spawned.Get()) platform::Destroy(*object);
  }
  m_SpawnedObjects.clear();
}

glm::vec2 LevelData::RootPosition() const {
  const glm::vec3 position = transform().position();
  return {position.x, position.y};
}

// `endingHeight` is the distance along the level's direction at which a goal from the settings is
// placed. `levelSetup` may be null: the level then uses its own objective shape, points up and
// gets no goal from settings.
void LevelData::Init(float endingHeight, ProceduralLevel* levelSetup) {
  if (m_Initialized) {
    platform::Log::Warning("Level '{}' is initialised already", gameObject().GetName());
    return;
  }
  m_Tr = &transform();
  m_PrefabSpawners.clear();
  for (PrefabSpawner* spawner : GetComponentsInChildren<PrefabSpawner>()) m_PrefabSpawners.emplace_back(spawner);
  // All spawners are collected before the first one runs, and each Ref is checked at its turn, so
  // one that is lost while another spawns is passed over.
  for (const platform::Ref<PrefabSpawner>& spawner : m_PrefabSpawners) {
    if (spawner == nullptr) continue;
    if (platform::SceneObject* copy = spawner->Spawn()) m_SpawnedObjects.emplace_back(copy);
  }
  LvlCam = GetComponentInChildren<platform::Camera>();
  m_LevelManager = LevelManager::Instance();
  m_BallManager = BallManager::Instance();

  const ABTestIntValue darkEvery = ABTestManager::s_DarknessEveryLevel();
  if (darkEvery) {
    // The lower limit of 1 keeps the modulo below from dividing by zero; a value of 0 or less
    // makes every level dark. With 3, indices 0 and 1 are lit and index 2 is dark, as (2 + 1) % 3
    // is 0.
    const int every = std::max(darkEvery.Value(), 1);
    const int index = m_LevelManager ? m_LevelManager->m_LevelIndex : 0;
    Darkness::SetEnabled((index + 1) % every == 0);
  } else {
    // The level's own flag counts only when the test does not apply.
    Darkness::SetEnabled(m_IsDark);
  }

  SpawnStartingShape();

  const LevelSettings* settings = levelSetup != nullptr ? levelSetup->GetLevelSettings().get() : nullptr;
  // The level's own shape is the fallback. One from the settings replaces it only if it really is
  // a StartingShapeData.
  std::shared_ptr<StartingShapeData> objective = m_ObjectiveShape.m_Data;
  if (settings != nullptr && settings->m_ObjectiveShapeData != nullptr) {
    if (auto fromSettings = std::dynamic_pointer_cast<StartingShapeData>(settings->m_ObjectiveShapeData)) {
      objective = std::move(fromSettings);
    } else {
      platform::Log::Warning("The level settings '{}' give an objective shape '{}' that is not a starting shape; the level's own is built",
                             settings->GetPath(), settings->m_ObjectiveShapeData->GetPath());
    }
  }
  // A goal is sought in order: the one already assigned, one inside the forced generated level,
  // then a copy of the settings' prefab. Each step runs only while m_Goal is still empty.
  if (levelSetup != nullptr && !m_Goal) {
    if (platform::SceneObject* forced = levelSetup->ForcedGeneratedLevel()) m_Goal = forced->GetComponentInChildren<Goal>();
  }
  const glm::vec3 direction = levelSetup != nullptr ? levelSetup->GetLevelDirection() : glm::vec3(0.0f, 1.0f, 0.0f);
  if (!m_Goal) {
    if (settings != nullptr && settings->m_GoalPrefab) {
      // Direction (0, 1, 0) and an ending height of 40 give (0, 40, 0). The quaternion is the
      // identity, since glm takes w first.
      platform::SceneObject* goal = platform::Instantiate(*settings->m_GoalPrefab.Get(), direction * endingHeight,
                                                          glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &transform());
      if (goal != nullptr) m_Goal = goal->GetComponentInChildren<Goal>();
    }
    // Checked again because the prefab may be unset or may hold no Goal. Init still carries on,
    // only without an objective shape.
    if (!m_Goal) {
      platform::Log::Error("Level '{}' has no goal, and its settings place none: the level cannot be finished",
                           gameObject().GetName());
    }
  }
  if (m_BallManager && objective != nullptr && m_Goal) {
    // Along the level's direction only: for a sideways level the goal's x, not its y, which
    // would put the objective at the start, where linking to it wins without building.
    const glm::vec3 goalPosition = m_Goal->transform().position();
    // Projects the goal onto the direction, which must have length 1 for the result to be right.
    // Direction (1, 0, 0) and a goal at (30, 5) give (30, 0).
    const glm::vec3 at = direction * glm::dot(direction, goalPosition);
    m_BallManager->CreateShape(objective.get(), glm::vec2(at.x, at.y), true, false);
  }

  // Where the first workers stand; the workers themselves join with the crowd.
  if (!m_StartingShapes.empty() && m_StartingShapes.front().m_Data != nullptr &&
      !m_StartingShapes.front().m_Data->m_Balls.empty()) {
    // Three offsets add up: level root (0, 0), shape (1, 2) and node (0.5, 0) give (1.5, 2).
    // Without a usable first shape the field keeps its earlier value.
    m_WorkersSpawnPosition =
        RootPosition() + m_StartingShapes.front().m_Pos + m_StartingShapes.front().m_Data->m_Balls.front().m_Pos;
  }
  // Step 0 of the income upgrade already gives one worker.
  m_WorkersCount = LevelUpgrades::Income().m_Step + 1;
  m_Initialized = true;
}

// Builds either the evolution data's structure or the level's own shapes, not both. The managers
// are looked up directly when Init has not stored them.
void LevelData::SpawnStartingShape() {
  BallManager* balls = m_BallManager ? m_BallManager.Get() : BallManager::Instance();
  if (balls == nullptr) {
    platform::Log::Warning("Level '{}' has no node manager to build its starting structure", gameObject().GetName());
    return;
  }
  const LevelManager* manager = m_LevelManager ? m_LevelManager.Get() : LevelManager::Instance();
  // The cast gives null both when no data is set and when it is of another type; either way the
  // level's own shapes are built.
  const StartShapeEvolutionData* evolution =
      manager != nullptr ? dynamic_cast<const StartShapeEvolutionData*>(manager->m_StartingNodesEvolutionData.get())
                         : nullptr;
  if (evolution != nullptr) {
    // The upgrade's value is rounded to a whole number, which selects the structure to build.
    const int count = platform::RoundToInt(LevelUpgrades::BaseStructure().m_Value);
    const glm::vec2 at = RootPosition() + evolution->m_Offset + evolution->m_SecurityOffset;
    balls->CreateShape(evolution->GetBallsData(count), at, false, true);
    return;
  }
  for (const StartingShape& shape : m_StartingShapes) {
    if (shape.m_Data != nullptr) balls->CreateShape(shape.m_Data.get(), RootPosition() + shape.m_Pos, false, true);
  }
}

// Starts from an empty list each time, so shapes added or removed since the last call are
// accounted for.
void LevelData::CollectShapes() {
  m_AllShapes.clear();
  for (platform::SplineShape* shape : GetComponentsInChildren<platform::SplineShape>(true)) m_AllShapes.emplace_back(shape);
}

void LevelData::SetSpriteShapes(const std::shared_ptr<platform::SplineShapeProfile>& newShape) {
  CollectShapes();
  for (const platform::Ref<platform::SplineShape>& shape : m_AllShapes) {
    if (shape) shape->SetProfile(newShape);
  }
}

// The first shape collected gets the procedural profile and the later ones the manual profile, so
// the order in which the children are found decides which looks apply.
void LevelData::SetZoning(const ZoningSet& set) {
  CollectShapes();
  for (std::size_t i = 0; i < m_AllShapes.size(); ++i) {
    if (!m_AllShapes[i]) continue;
    m_AllShapes[i]->SetProfile(i == 0 ? set.m_ProceduralSpriteshape : set.m_ManualSpriteshape);
  }
}

// A lower score is better and the limits are inclusive. With limits of 10 and 20, a score of 10
// earns three stars, 11 to 20 two, and 21 one. The three-star limit must lie below the two-star
// limit, or two stars cannot be earned. The result is at least 1, and m_OneStarScore plays no
// part.
int LevelData::EarnedStars(int score) const {
  if (score <= m_ThreeStarsScore) return 3;
  if (score <= m_TwoStarsScore) return 2;
  return 1;
}

// Empty when no spawn transform is set, which leaves the choice of another place to the caller.
std::optional<glm::vec2> LevelData::BallSpawnPosition() const {
  const platform::Transform* spawn = m_BallSpawnPos.Get();
  if (spawn == nullptr) return std::nullopt;
  const glm::vec3 position = spawn->position();
  return glm::vec2(position.x, position.y);
}
