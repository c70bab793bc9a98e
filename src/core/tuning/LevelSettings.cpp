/*
 * Exposes a level's settings by field name and draws a random zoning set or worker picture name
 * from its lists, an empty list giving no choice.
 */
#include "core/tuning/LevelSettings.h"

#include "platform/assets/AssetField.h"
#include "platform/math/Random.h"
#include "platform/scene/FieldList.h"

void LevelSettings::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_CompletionGoldReward", m_CompletionGoldReward);
  fields.Add("m_FreezeNodes", m_FreezeNodes);
  fields.Add("m_InfiniteNodes", m_InfiniteNodes);
  fields.Add("m_SupplementStartNodeCount", m_SupplementStartNodeCount);
  fields.Add("m_LaunchEndingMinigame", m_LaunchEndingMinigame);
  fields.Add("m_GoalPrefab", m_GoalPrefab);
  fields.Add("m_ObjectiveShapeData", m_ObjectiveShapeData);
  fields.Add("isBonusLevel", isBonusLevel);
  fields.Add("m_CrowdCharacterSprites", m_CrowdCharacterSprites);
  fields.Add("m_LevelZoningSet", m_LevelZoningSet);
  fields.Add("m_AllowRetryOnDefeat", m_AllowRetryOnDefeat);
}

std::shared_ptr<ZoningColor> LevelSettings::GetSpecificLevelZoningSet() const {
  if (m_LevelZoningSet.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: with three sets the valid indices are 0 to 2. An
  // empty list has already returned, since no index would fit it.
  const int index = platform::Random::Range(0, static_cast<int>(m_LevelZoningSet.size()));
  return m_LevelZoningSet[static_cast<std::size_t>(index)];
}

std::optional<std::string> LevelSettings::GetSpecificLevelCharacterSprites() const {
  if (m_CrowdCharacterSprites.empty()) return std::nullopt;
  // Drawn afresh on each call, so two calls may give different names; a name listed twice holds
  // two of the slots.
  const int index = platform::Random::Range(0, static_cast<int>(m_CrowdCharacterSprites.size()));
  return m_CrowdCharacterSprites[static_cast<std::size_t>(index)];
}
