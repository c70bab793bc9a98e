/// @file ZoningManager: the theme of each level, drawn from the zoning's own stream.
#include "level/zoning/ZoningManager.h"

#include "level/lifecycle/LevelManager.h"
#include "core/tuning/LevelSettings.h"
#include "level/generation/ProceduralLevel.h"
#include "level/zoning/ZoningSet.h"
#include "platform/assets/AssetField.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/render/components/SplineShapeProfile.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

#include <algorithm>
#include <utility>

REGISTER_COMPONENT(ZoningManager);

void ZoningManager::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_AllZoningSets", m_AllZoningSets);
  fields.Add("m_ObstacleShape", m_ObstacleShape);
}

void ZoningManager::OnValidate() {
  const auto missing = std::remove(m_AllZoningSets.begin(), m_AllZoningSets.end(), nullptr);
  if (missing != m_AllZoningSets.end()) {
    platform::Log::Warning("ZoningManager: {} of its zoning sets are missing and left out",
                           m_AllZoningSets.end() - missing);
    m_AllZoningSets.erase(missing, m_AllZoningSets.end());
  }
  m_WalkIndex = -1;
}

void ZoningManager::GenerateNewSet() {
  const LevelManager* level = LevelManager::Instance();
  const int index = level != nullptr ? std::max(level->m_LevelIndex, 0) : 0;
  SelectZoning(SetForLevel(index));
}

std::shared_ptr<ZoningSet> ZoningManager::SetForLevel(int levelIndex) {
  if (m_AllZoningSets.empty()) return nullptr;
  levelIndex = std::max(levelIndex, 0);
  if (m_WalkIndex < 0 || m_WalkIndex > levelIndex) {
    m_Stream.Reseed(c_StreamSeed);
    m_WalkIndex = -1;
    m_WalkSet = nullptr;
  }
  RandomStream::Scope scope(m_Stream);
  while (m_WalkIndex < levelIndex) {
    m_Candidates.clear();
    for (const std::shared_ptr<ZoningSet>& set : m_AllZoningSets) {
      if (set != m_WalkSet) m_Candidates.push_back(set);
    }
    // A single set is every level's set.
    if (m_Candidates.empty()) m_Candidates = m_AllZoningSets;
    const int pick = platform::Random::Range(0, static_cast<int>(m_Candidates.size()));
    m_WalkSet = m_Candidates[static_cast<std::size_t>(pick)];
    ++m_WalkIndex;
  }
  return m_WalkSet;
}

std::shared_ptr<ZoningSet> ZoningManager::SpecificLevelSet(int levelIndex) {
  const LevelManager* level = LevelManager::Instance();
  const auto* setup = level != nullptr ? dynamic_cast<const ProceduralLevel*>(level->m_LevelSetup.get()) : nullptr;
  if (setup == nullptr || setup->m_LevelSettings == nullptr) return nullptr;
  // Its draw is the zoning's too: a stream of the level index, apart from the generation's.
  RandomStream own(c_StreamSeed + levelIndex);
  RandomStream::Scope scope(own);
  std::shared_ptr<ZoningColor> colours = setup->m_LevelSettings->GetSpecificLevelZoningSet();
  if (colours == nullptr) return nullptr;
  std::shared_ptr<ZoningSet> set = std::dynamic_pointer_cast<ZoningSet>(colours);
  if (set == nullptr) {
    platform::Log::Warning("The level settings '{}' name '{}' as the level's zoning set, which is only a colour list: the drawn set stays",
                           setup->m_LevelSettings->GetPath(), colours->GetPath());
  }
  return set;
}

void ZoningManager::SelectZoning(std::shared_ptr<ZoningSet> set) {
  const LevelManager* level = LevelManager::Instance();
  if (std::shared_ptr<ZoningSet> own = SpecificLevelSet(level != nullptr ? level->m_LevelIndex : 0)) {
    set = std::move(own);
  }
  m_CurrentSet = std::move(set);
}

void ZoningManager::CycleSet() {
  if (m_AllZoningSets.empty()) return;
  const auto current = std::find(m_AllZoningSets.begin(), m_AllZoningSets.end(), m_CurrentSet);
  const std::size_t next =
      current == m_AllZoningSets.end() ? 0 : (static_cast<std::size_t>(current - m_AllZoningSets.begin()) + 1) % m_AllZoningSets.size();
  SelectZoning(m_AllZoningSets[next]);
}
