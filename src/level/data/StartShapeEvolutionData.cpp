/// @file StartShapeEvolutionData: which nodes of the full shape a level builds.
#include "level/data/StartShapeEvolutionData.h"

#include "platform/assets/AssetField.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"
#include "structure/nodes/StartingShapeData.h"

#include <algorithm>

void StartShapeEvolutionData::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Offset", m_Offset);
  fields.Add("m_SecurityOffset", m_SecurityOffset);
  fields.Add("m_HeightModifier", m_HeightModifier);
  fields.Add("m_MaxShapeData", m_MaxShapeData);
}

void StartShapeEvolutionData::OnValidate() {
  if (m_MaxShapeData == nullptr) {
    platform::Log::Error("StartShapeEvolutionData '{}' names no full shape (m_MaxShapeData): levels start without a structure",
                         GetPath());
  }
}

const std::vector<BallData>& StartShapeEvolutionData::Nodes() const {
  static const std::vector<BallData> s_None;
  return m_MaxShapeData != nullptr ? m_MaxShapeData->m_Balls : s_None;
}

std::vector<BallData> StartShapeEvolutionData::GetBallsData(int nodeCount) const {
  const std::vector<BallData>& all = Nodes();
  if (all.empty()) return {};
  const int length = static_cast<int>(all.size());
  // Taking the first N and then the last one again would put two bodies on one spot once N
  // reaches the last node: from there the whole list is the answer.
  if (nodeCount >= length - 1) return all;
  const int first = std::max(nodeCount, 0);
  std::vector<BallData> nodes(all.begin(), all.begin() + first);
  nodes.push_back(all.back());
  return nodes;
}

BallData StartShapeEvolutionData::GetBallData(int nodeCount) const {
  const std::vector<BallData>& all = Nodes();
  if (all.empty()) {
    platform::Log::Error("StartShapeEvolutionData '{}' has no nodes to add", GetPath());
    return BallData();
  }
  const int length = static_cast<int>(all.size());
  const int index = std::clamp(nodeCount, 1, length) - 1;
  return all[static_cast<std::size_t>(index)];
}

float StartShapeEvolutionData::GetLevelHeightModifier(int nodeCount) const {
  const std::vector<BallData>& all = Nodes();
  const int count = std::clamp(nodeCount, 0, static_cast<int>(all.size()));
  float highest = 0.0f;
  for (int i = 0; i < count; ++i) highest = std::max(highest, all[static_cast<std::size_t>(i)].m_Pos.y);
  return highest * m_HeightModifier;
}
