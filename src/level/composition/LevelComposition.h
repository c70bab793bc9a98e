/// @file LevelComposition: lays out a whole bounded level from terrain generators.
#pragma once

#include "core/config/TemplateAsset.h"
#include "level/composition/BoundarySettings.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldTraits.h"
#include "platform/scene/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
}
class Generator2D;
class GeneratorSet;

/// A rectangle: corner (x min, y min) and size.
struct CompositionRect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};
  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + 0.5f * size; }
};

/// A level composer: inside m_Bounds it lays a floor along the bottom, a ceiling along the top
/// and a wall on each side, each broken into pieces with random holes, all cloned from one
/// GeneratorSet; then it places the start and the goal at a random distance and angle from each
/// other. Generate and ClearLevel are the debug overlay's "Composer" actions (no game code calls
/// them); SaveTemplate writes what it made as a pre-built level a level setup can name.
class LevelComposition : public platform::Component {
 public:
  enum class LevelSides { LEFT = 0, RIGHT = 1, TOP = 2, BOTTOM = 3 };
  enum class LevelDirections { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, UPLEFT = 4, DOWNLEFT = 5, DOWNRIGHT = 6, UPRIGHT = 7 };
  static constexpr float c_StartToGoalAngle = 20.0f;

  void OnEnable() override;
  void OnDisable() override;
  void DescribeFields(platform::FieldList& fields) override;

  void Generate();
  /// Destroys every piece made (last first) and empties the lists.
  void ClearLevel();
  void GenerateBoundaries(const BoundarySettings& settings, LevelSides side);
  Generator2D* AddGenerator(std::vector<platform::Ref<Generator2D>>& list, float x, float y, float z, float width,
                            float height);
  void PlaceStartAndGoal();
  /// Writes the composer's pieces, start and goal as a template at `path` (a file path); false,
  /// logged, when it cannot be written.
  bool SaveTemplate(const std::string& path, const std::string& name) const;

  /// The bounds' centre through the composer's transform.
  glm::vec2 LevelCenter() const;
  CompositionRect WorldBounds() const;
  /// The bounds less each active side's thickness; stores the four in m_WallMargins.
  CompositionRect WorldWallMargins();
  /// Degrees counter-clockwise from +x; 0 for a value outside the list.
  static float DirectionAngle(LevelDirections direction);

  std::shared_ptr<GeneratorSet> m_GeneratorSet;
  TemplateAsset m_GoalPrefab;
  /// x min, y min, width, height in the composer's frame.
  glm::vec4 m_Bounds{-5.5f, 0.0f, 11.0f, 30.0f};
  LevelDirections m_Direction = LevelDirections::UP;
  glm::vec2 m_StartToGoalCenter{0.0f};
  glm::vec2 m_StartToGoalDistance{10.0f, 20.0f};
  BoundarySettings m_FloorSettings;
  BoundarySettings m_CeilingSettings;
  BoundarySettings m_RightWallSettings;
  BoundarySettings m_LeftWallSettings;
  platform::Ref<platform::SceneObject> m_Start;
  platform::Ref<platform::SceneObject> m_Goal;
  std::vector<platform::Ref<Generator2D>> m_Floors;
  std::vector<platform::Ref<Generator2D>> m_Ceilings;
  std::vector<platform::Ref<Generator2D>> m_Walls;
  std::vector<platform::Ref<Generator2D>> m_Platforms;
  /// left, right, top, bottom thickness of the active sides.
  glm::vec4 m_WallMargins{0.0f};

  /// The debug overlay's category.
  static constexpr const char* c_DebugCategory = "Composer";
};

template <>
struct platform::EnumNames<LevelComposition::LevelDirections> {
  using D = LevelComposition::LevelDirections;
  static constexpr std::pair<D, const char*> c_Values[] = {
      {D::UP, "UP"},           {D::DOWN, "DOWN"},         {D::LEFT, "LEFT"},           {D::RIGHT, "RIGHT"},
      {D::UPLEFT, "UPLEFT"},   {D::DOWNLEFT, "DOWNLEFT"}, {D::DOWNRIGHT, "DOWNRIGHT"}, {D::UPRIGHT, "UPRIGHT"}};
};
