/// @file ProgressionManager: choosing a level's template and setup, and the saved game.
#include "level/progression/ProgressionManager.h"

#include "core/remote/RemoteConfigLoader.h"
#include "level/generation/ExoticLevel.h"
#include "level/generation/ProceduralLevel.h"
#include "platform/assets/AssetField.h"
#include "platform/log/Log.h"
#include "platform/persist/Prefs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

#include <algorithm>
#include <cstdint>

REGISTER_COMPONENT(ProgressionManager);

void ProgressionManager::Awake() { LoadData(); }

void ProgressionManager::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_LevelsPools", m_LevelsPools);
  fields.Add("m_FirstExoticLevelIndex", m_FirstExoticLevelIndex);
  fields.Add("m_ExoticLevelCycle", m_ExoticLevelCycle);
  fields.Add("m_AllLevels", m_AllLevels);
}

SavedGameData& ProgressionManager::GameData() {
  if (!m_GameData) LoadData();
  return *m_GameData;
}

void ProgressionManager::LoadData() {
  const std::string text = platform::Prefs::GetString(c_GameDataKey);
  m_GameData = text.empty() ? SavedGameData() : SavedGameData::FromText(text);
}

void ProgressionManager::SaveData() {
  platform::Prefs::SetString(c_GameDataKey, GameData().ToJson().dump());
}

const TemplateAsset* ProgressionManager::GetLevelTemplate(int levelIndex) {
  if (m_AllLevels.empty()) return nullptr;
  int i = std::clamp(levelIndex, 0, static_cast<int>(m_AllLevels.size()) - 1);
  // The first template always counts as unlocked: there is none before it to fall back to.
  while (i > 0 && !IsLevelUnlocked(i)) --i;
  return &m_AllLevels[static_cast<std::size_t>(i)];
}

const TemplateAsset* ProgressionManager::TemplateForIndex(int levelIndex) const {
  if (m_AllLevels.empty()) return nullptr;
  return &m_AllLevels[static_cast<std::size_t>(std::clamp(levelIndex, 0, static_cast<int>(m_AllLevels.size()) - 1))];
}

const LevelsList* ProgressionManager::GetLevelList(int listIndex) const {
  if (m_LevelsPools.empty()) return nullptr;
  const int count = static_cast<int>(m_LevelsPools.size());
  if (listIndex < 0 || listIndex >= count) {
    platform::Log::Warning("There is no level list {} of {}; using list {}", listIndex, count, count - 1);
    listIndex = count - 1;
  }
  return &m_LevelsPools[static_cast<std::size_t>(listIndex)];
}

const LevelsList* ProgressionManager::GetCurrentLevelList() const {
  if (m_LevelsPools.empty()) return nullptr;
  const int index =
      RemoteConfigLoader::RemoteLevelSettings.LevelsListIndexWithin(static_cast<int>(m_LevelsPools.size()));
  return &m_LevelsPools[static_cast<std::size_t>(index)];
}

std::shared_ptr<ProceduralLevel> ProgressionManager::FirstValid(const LevelsList& list, int levelIndex) {
  for (const std::shared_ptr<ProceduralLevel>& setup : list.m_LevelPools) {
    if (setup != nullptr && setup->IsValidLevel(levelIndex)) return setup;
  }
  return nullptr;
}

std::shared_ptr<ProceduralLevel> ProgressionManager::GetCurrentLevel(int levelIndex) {
  const LevelsList* list = GetCurrentLevelList();
  if (list == nullptr) return nullptr;
  const SavedGameData& saved = GameData();
  const std::int64_t sinceFirst = std::int64_t{levelIndex} - m_FirstExoticLevelIndex;
  if (levelIndex >= m_FirstExoticLevelIndex && !list->m_ExoticLevels.empty() &&
      sinceFirst == std::int64_t{m_ExoticLevelCycle} * saved.m_ExoticLevelIndex) {
    const std::int64_t count = static_cast<std::int64_t>(list->m_ExoticLevels.size());
    const std::int64_t at = ((saved.m_ExoticLevelIndex % count) + count) % count;
    if (list->m_ExoticLevels[static_cast<std::size_t>(at)] != nullptr) {
      return list->m_ExoticLevels[static_cast<std::size_t>(at)];
    }
  }
  return FirstValid(*list, levelIndex);
}

std::shared_ptr<ProceduralLevel> ProgressionManager::GetOrdinaryLevel(int levelIndex, int listIndex) const {
  const LevelsList* list = GetLevelList(listIndex);
  return list != nullptr ? FirstValid(*list, levelIndex) : nullptr;
}

std::shared_ptr<ExoticLevel> ProgressionManager::GetNextExoticLevel() {
  const LevelsList* list = GetCurrentLevelList();
  if (list == nullptr || list->m_ExoticLevels.empty()) return nullptr;
  const std::int64_t count = static_cast<std::int64_t>(list->m_ExoticLevels.size());
  const std::int64_t at = ((GameData().m_ExoticLevelIndex % count) + count) % count;
  return list->m_ExoticLevels[static_cast<std::size_t>(at)];
}

int ProgressionManager::GetExoticLevelRotation() {
  const LevelsList* list = GetCurrentLevelList();
  const std::int64_t count = list != nullptr ? static_cast<std::int64_t>(list->m_ExoticLevels.size()) : 0;
  const std::int64_t pass = std::int64_t{m_ExoticLevelCycle} * count;
  // No exotic level, or no cycle: there is only the first pass.
  if (pass <= 0) return 0;
  const std::int64_t since = std::max<std::int64_t>(0, std::int64_t{GameData().m_CurrentLevel} - m_FirstExoticLevelIndex);
  return static_cast<int>(since / pass);
}

bool ProgressionManager::IsLevelUnlocked(int level) { return GameData().m_CurrentLevel >= level; }

void ProgressionManager::SetNextLevel() {
  GameData().m_CurrentLevel += 1;
  Save();
}

void ProgressionManager::AdvanceExoticLevel() {
  GameData().m_ExoticLevelIndex += 1;
  Save();
}
