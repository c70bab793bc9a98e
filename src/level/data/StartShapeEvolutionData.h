/// @file StartShapeEvolutionData: the starting structure that grows with the base upgrade.
#pragma once

#include "platform/assets/DataAsset.h"
#include "structure/nodes/BallData.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

class StartingShapeData;

/// One long authored shape of which a level builds the first N nodes, N being the base-structure
/// upgrade's value: its nodes are listed in the order the upgrade adds them, and the list's last
/// node is always part of the structure. A taller structure lowers the level by a share of its
/// height, so buying nodes does not buy height.
class StartShapeEvolutionData : public platform::DataAsset {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  /// Logs a missing or empty full shape: every level then starts without a structure.
  void OnValidate() override;

  /// The first `nodeCount` nodes followed by the list's last node, or the whole list once that
  /// holds them all; never the same node twice. A new list the caller owns.
  std::vector<BallData> GetBallsData(int nodeCount) const;
  /// The `nodeCount`-th node counted from 1, held to the list (the first for 0 or less, the last
  /// past the end); a default node, logged, when the list is empty.
  BallData GetBallData(int nodeCount) const;
  /// The highest y among the first `nodeCount` nodes (at least 0) times m_HeightModifier.
  float GetLevelHeightModifier(int nodeCount) const;

  /// Where the shape's origin lies relative to the level root.
  glm::vec2 m_Offset{0.0f};
  /// Added only when the whole starting structure is built at level start.
  glm::vec2 m_SecurityOffset{0.0f};
  float m_HeightModifier = 0.5f;
  /// The full-grown structure.
  std::shared_ptr<StartingShapeData> m_MaxShapeData;

 private:
  const std::vector<BallData>& Nodes() const;
};
