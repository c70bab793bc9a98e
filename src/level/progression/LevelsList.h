/// @file LevelsList: one alternative list of level setups and exotic levels.
#pragma once

#include <memory>
#include <vector>

namespace platform {
class FieldList;
}
class ExoticLevel;
class ProceduralLevel;

/// A list the remote setting LevelsListIndex can pick: level setups, each valid for a range of
/// indexes (the first valid one in order is used), and the exotic levels, played in turn.
struct LevelsList {
  std::vector<std::shared_ptr<ProceduralLevel>> m_LevelPools;
  std::vector<std::shared_ptr<ExoticLevel>> m_ExoticLevels;

  void DescribeFields(platform::FieldList& fields);

  const std::vector<std::shared_ptr<ProceduralLevel>>& LevelPools() const { return m_LevelPools; }
  const std::vector<std::shared_ptr<ExoticLevel>>& ExoticLevels() const { return m_ExoticLevels; }
};
