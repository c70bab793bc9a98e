/// @file LevelData: the root of a level template, and what a level does when it starts.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "structure/input/InputLevelInfo.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Camera;
class SceneObject;
class SplineShape;
class SplineShapeProfile;
class Transform;
}  // namespace platform

class BallManager;
class Goal;
class LevelManager;
class PrefabSpawner;
class ProceduralLevel;
class StartingShapeData;
class ZoningSet;

/// A level: its ground terrain, its starting structure, its goal and objective shape, the point
/// new nodes are dragged from, and its star thresholds. When the level's copy has been placed and
/// generated, Init fills it: object spawners, darkness, the starting structure (the growing one
/// of the base upgrade when the level manager has it), the goal and the objective shape at the
/// goal's height, and where the first workers stand.
class LevelData : public platform::Component, public InputLevelInfo {
 public:
  /// One shape of the starting structure and where it stands, relative to the level root.
  struct StartingShape {
    glm::vec2 m_Pos{0.0f};
    std::shared_ptr<StartingShapeData> m_Data;

    void DescribeFields(platform::FieldList& fields);
  };

  void DescribeFields(platform::FieldList& fields) override;
  /// Logs content the level cannot start without (no starting shape with a node).
  void OnValidate() override;
  /// The copies its spawners placed go with it.
  void OnDestroy() override;

  /// Fills the level (see the class comment); `endingHeight` is the goal's height, `levelSetup`
  /// the setup in use (its settings give the goal and may give the objective shape). Once.
  void Init(float endingHeight, ProceduralLevel* levelSetup);
  void SpawnStartingShape();
  /// Gives every terrain piece under the level the look `newShape`.
  void SetSpriteShapes(const std::shared_ptr<platform::SplineShapeProfile>& newShape);
  /// The first terrain piece takes the set's procedural look, every other its manual one.
  void SetZoning(const ZoningSet& set);
  /// Stars for a score (nodes placed; lower is better): 3, 2 or 1.
  int EarnedStars(int score) const;

  // --- InputLevelInfo ------------------------------------------------------------------------
  std::optional<glm::vec2> BallSpawnPosition() const override;
  platform::Camera* LevelCamera() const override { return LvlCam.Get(); }

  Goal* GetGoal() const { return m_Goal.Get(); }
  /// Where the first workers stand and how many start, as Init found it; none before Init.
  std::optional<glm::vec2> WorkersSpawnPosition() const { return m_WorkersSpawnPosition; }
  int WorkersCount() const { return m_WorkersCount; }
  bool Initialized() const { return m_Initialized; }
  /// What the level's object spawners placed (at the scene's top level).
  const std::vector<platform::Ref<platform::SceneObject>>& SpawnedObjects() const { return m_SpawnedObjects; }

  // --- Authored ------------------------------------------------------------------------------
  std::string m_LevelIcon;
  bool m_IsDark = false;
  int m_OneStarScore = 0;
  int m_TwoStarsScore = 0;
  int m_ThreeStarsScore = 0;
  platform::Ref<platform::Transform> m_BallSpawnPos;
  /// The first also gives the workers' spawn point.
  std::vector<StartingShape> m_StartingShapes;
  /// Built at the goal when the level settings give no objective shape.
  StartingShape m_ObjectiveShape;
  /// The level's own goal, if it has one; otherwise Init places the settings' goal.
  platform::Ref<Goal> m_Goal;
  int m_GoalCount = 0;

  // --- Run time ------------------------------------------------------------------------------
  platform::Ref<platform::Transform> m_Tr;
  platform::Ref<BallManager> m_BallManager;
  platform::Ref<LevelManager> m_LevelManager;
  std::vector<platform::Ref<PrefabSpawner>> m_PrefabSpawners;
  platform::Ref<platform::Camera> LvlCam;
  std::vector<platform::Ref<platform::SplineShape>> m_AllShapes;

 private:
  void CollectShapes();
  glm::vec2 RootPosition() const;

  bool m_Initialized = false;
  std::vector<platform::Ref<platform::SceneObject>> m_SpawnedObjects;
  std::optional<glm::vec2> m_WorkersSpawnPosition;
  int m_WorkersCount = 0;
};
