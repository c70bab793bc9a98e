/// @file ExoticLevel: its pre-built level by pass, its end and its extra object.
#include "level/generation/ExoticLevel.h"

#include "level/progression/ProgressionManager.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"

// Ties a setup to the exotic rotation held by the progression manager: the rotation picks the
// pre-built level, and the end of the level, won or lost, advances it.
void ExoticLevel::DescribeFields(platform::FieldList& fields) {
  ProceduralLevel::DescribeFields(fields);
  fields.Add("gameObjectToAddToTheScene", gameObjectToAddToTheScene);
  fields.Add("m_LevelIcon", m_LevelIcon);
}

void ExoticLevel::OnLevelEnd() {
  if (ProgressionManager* progression = ProgressionManager::Instance()) progression->AdvanceExoticLevel();
}

void ExoticLevel::PostGeneration(platform::Transform& parent) {
  PlacePiece(gameObjectToAddToTheScene, nullptr, &parent);
}

// With three forced levels, rotation 2 answers 2 and rotation 3 answers -1. Without a progression
// manager the rotation counts as 0.
int ExoticLevel::ForcedLevelIndex() const {
  ProgressionManager* progression = ProgressionManager::Instance();
  const int d = progression != nullptr ? progression->GetExoticLevelRotation() : 0;
  if (d < 0 || d >= static_cast<int>(m_ForcedLevelsPrefab.size())) return -1;
  return d;
}
