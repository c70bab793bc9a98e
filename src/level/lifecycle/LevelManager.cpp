/// @file LevelManager's haptics option, node supply and goal link.
#include "level/lifecycle/LevelManager.h"

#include "core/phases/InputControl.h"
#include "core/singletons/InterfaceRef.h"
#include "platform/assets/AssetField.h"
#include "platform/log/Log.h"
#include "platform/persist/Prefs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

#include <cmath>
#include <limits>
#include <utility>

REGISTER_COMPONENT(LevelManager);

void LevelManager::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_MaxLevel", m_MaxLevel);
  fields.Add("m_GoalHeight", m_GoalHeight);
  fields.Add("m_StartingNodesEvolutionData", m_StartingNodesEvolutionData);
  fields.Add("m_CheckpointHeight", m_CheckpointHeight);
  fields.Add("m_CheckpointHeightSnapping", m_CheckpointHeightSnapping);
  fields.Add("m_CheckpointMargin", m_CheckpointMargin);
}

void LevelManager::OnValidate() {
  if (m_CheckpointHeightSnapping < 1) {
    platform::Log::Warning("LevelManager: m_CheckpointHeightSnapping {} is below 1; heights snap to whole units",
                           m_CheckpointHeightSnapping);
    m_CheckpointHeightSnapping = 1;
  }
}

void LevelManager::SetLevelSetup(std::shared_ptr<platform::DataAsset> setup, int startingLevelHeight) {
  m_LevelSetup = std::move(setup);
  m_StartingLevelHeight = startingLevelHeight;
}

int LevelManager::SnapHeightValue(float value) const {
  const int step = m_CheckpointHeightSnapping >= 1 ? m_CheckpointHeightSnapping : 1;
  if (std::isnan(value)) return 0;
  const double snapped = static_cast<double>(step) * std::floor(static_cast<double>(value) / step);
  if (snapped < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (snapped > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(snapped);
}

void LevelManager::AddBall() {
  m_CurrentScore += 1;
  CurrentNodeCount -= 1;
}

void LevelManager::ConnectToChief() {
  if (m_ConnectedToChief) return;
  m_ConnectedToChief = true;
  if (InputControl* input = FindInterface<InputControl>().Get()) input->EnableInputs(false);
}
