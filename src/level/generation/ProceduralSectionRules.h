/// @file ProceduralSectionRules: how a run of generated platforms zig-zags up a section.
#pragma once

#include "core/config/TemplateAsset.h"
#include "level/generation/IntRange.h"
#include "platform/assets/DataAsset.h"

#include <glm/vec2.hpp>

/// The rules of a procedural section: its height, the terrain generator copied for each
/// platform and the ranges the platforms' sizes and steps are drawn from. The values of the next
/// platform are drawn here (GetNextValues) and kept as run-time state of the shared asset, which
/// the level setup resets before every generation.
class ProceduralSectionRules : public platform::DataAsset {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  /// Logs a model that holds no terrain generator.
  void OnValidate() override;

  /// Valid for level indexes in [m_MinLevel, m_MaxLevel); a maximum of 0 or less: no bound.
  bool IsValidFor(int levelIndex) const;
  /// Draws the next platform: first x fraction, height (the width follows the model's ratio),
  /// obstacle, direction change, then the step to the platform after it.
  void GetNextValues();
  void ChangeDirection() { m_CurrentDirection = -m_CurrentDirection; }
  /// Back to the state of a freshly loaded asset: direction 1, nothing drawn.
  void ResetDefaultValues();

  int m_MinLevel = 0;
  int m_MaxLevel = 0;
  /// Height of a section, drawn from [min, max].
  IntRange m_MinMaxSectionSize{20, 30};
  /// A template holding a Generator2D, copied for each platform.
  TemplateAsset m_GeneratorModel;
  glm::vec2 m_MinMaxPlatformSize{1.0f, 1.5f};
  /// First platform's x, as a fraction of the view's half-width.
  glm::vec2 m_MinMaxStartingXPos{-0.5f, 0.5f};
  glm::vec2 m_MinMaxXDistance{2.0f, 3.0f};
  /// Extra vertical step between platforms.
  glm::vec2 m_MinMaxYDistance{2.0f, 3.0f};
  float m_ChangeDirectionChance = 0.3f;
  float m_ObstacleSpawnChance = 0.0f;

  // --- Run time: the platform to come --------------------------------------------------------
  float m_StartingXCoord = 0.0f;
  glm::vec2 m_NextSize{0.0f};
  glm::vec2 m_NextOffset{0.0f};
  bool m_IsObstacle = false;
  float m_CurrentDirection = 1.0f;
  float m_PlatformRatio = 0.0f;
};
