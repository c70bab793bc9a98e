/// @file ProceduralSectionRules: the draws of the next platform.
#include "level/generation/ProceduralSectionRules.h"

#include "level/terrain/Generator2D.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"

// Draws a section's platforms one ahead: GetNextValues leaves the coming size, obstacle flag and
// step in the asset, and the level setup uses them before asking for the next draw. Only the
// direction carries over from one draw to the next, so ResetDefaultValues must run before a
// generation for the same seed to give the same zig-zag.
void ProceduralSectionRules::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_MinLevel", m_MinLevel);
  fields.Add("m_MaxLevel", m_MaxLevel);
  fields.Add("m_MinMaxSectionSize", m_MinMaxSectionSize);
  fields.Add("m_GeneratorModel", m_GeneratorModel);
  fields.Add("m_MinMaxPlatformSize", m_MinMaxPlatformSize);
  fields.Add("m_MinMaxStartingXPos", m_MinMaxStartingXPos);
  fields.Add("m_MinMaxXDistance", m_MinMaxXDistance);
  fields.Add("m_MinMaxYDistance", m_MinMaxYDistance);
  fields.Add("m_ChangeDirectionChance", m_ChangeDirectionChance);
  fields.Add("m_ObstacleSpawnChance", m_ObstacleSpawnChance);
}

void ProceduralSectionRules::OnValidate() {
  const platform::SceneObject* model = m_GeneratorModel.Get();
  if (model == nullptr || model->GetComponent<Generator2D>() == nullptr) {
    platform::Log::Error("ProceduralSectionRules '{}': m_GeneratorModel '{}' holds no terrain generator; its sections place nothing",
                         GetPath(), m_GeneratorModel.m_Path);
  }
}

bool ProceduralSectionRules::IsValidFor(int levelIndex) const {
  return m_MinLevel <= levelIndex && (levelIndex < m_MaxLevel || m_MaxLevel <= 0);
}

// The draws follow a fixed order, and the obstacle and turn values are drawn even when their
// chances are 0, so changing a chance does not shift the later draws.
void ProceduralSectionRules::GetNextValues() {
  m_StartingXCoord = platform::Random::Range(m_MinMaxStartingXPos.x, m_MinMaxStartingXPos.y);
  glm::vec2 modelSize(1.0f);
  if (const platform::SceneObject* model = m_GeneratorModel.Get()) {
    if (Generator2D* generator = model->GetComponent<Generator2D>()) modelSize = generator->GetSize();
  }
  // A flat model would make every platform infinitely wide.
  m_PlatformRatio = modelSize.y > 0.0f ? modelSize.x / modelSize.y : 1.0f;
  const float height = platform::Random::Range(m_MinMaxPlatformSize.x, m_MinMaxPlatformSize.y);
  // A model 4 by 2 has a ratio of 2, so a drawn height of 1.2 gives a width of 2.4.
  m_NextSize = {m_PlatformRatio * height, height};
  const float obstacle = platform::Random::value();
  // The first test keeps a chance of 0 from passing on a draw of exactly 0.
  m_IsObstacle = m_ObstacleSpawnChance > 0.0f && obstacle <= m_ObstacleSpawnChance;
  const float turn = platform::Random::value();
  if (turn <= m_ChangeDirectionChance && m_ChangeDirectionChance > 0.0f) ChangeDirection();
  const float dx = platform::Random::Range(m_MinMaxXDistance.x, m_MinMaxXDistance.y);
  const float dy = platform::Random::Range(m_MinMaxYDistance.x, m_MinMaxYDistance.y);
  // A turn drawn just above already applies to this step: dx 2.5 with direction -1 gives -2.5.
  m_NextOffset = {m_CurrentDirection >= 0.0f ? dx : -dx, dy};
}

void ProceduralSectionRules::ResetDefaultValues() {
  m_StartingXCoord = 0.0f;
  m_NextSize = glm::vec2(0.0f);
  m_NextOffset = glm::vec2(0.0f);
  m_IsObstacle = false;
  m_CurrentDirection = 1.0f;
  m_PlatformRatio = 0.0f;
}
