/// @file The growing starting structure: which nodes a level builds for an upgrade value.
#include "level/data/StartShapeEvolutionData.h"
#include "platform/log/Log.h"
#include "structure/nodes/StartingShapeData.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace leveltest {
namespace {

/// Five nodes: the i-th at (i, i), the last one on the ground at (9, 0).
std::shared_ptr<StartShapeEvolutionData> FiveNodes() {
  auto evolution = std::make_shared<StartShapeEvolutionData>();
  evolution->m_MaxShapeData = std::make_shared<StartingShapeData>();
  evolution->m_MaxShapeData->m_Balls = {BallData(0, 0, true), BallData(1, 1, false), BallData(2, 2, false),
                                        BallData(3, 3, false), BallData(9, 0, true)};
  return evolution;
}

std::vector<float> Xs(const std::vector<BallData>& nodes) {
  std::vector<float> xs;
  for (const BallData& node : nodes) xs.push_back(node.m_Pos.x);
  return xs;
}

// The first N nodes, then the always-built last one; once N reaches the last node the whole list,
// never the last node twice (that would put two bodies on one spot).
TEST(StartShapeEvolutionDataTest, BuildsTheFirstNodesAndTheLastOneOnce) {
  const std::shared_ptr<StartShapeEvolutionData> evolution = FiveNodes();
  const struct {
    int count;
    std::vector<float> xs;
  } cases[] = {{-3, {9}},          {0, {9}},          {2, {0, 1, 9}},          {3, {0, 1, 2, 9}},
               {4, {0, 1, 2, 3, 9}}, {5, {0, 1, 2, 3, 9}}, {9, {0, 1, 2, 3, 9}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    const std::vector<BallData> nodes = evolution->GetBallsData(c.count);
    EXPECT_EQ(Xs(nodes), c.xs);
    std::set<std::pair<float, float>> spots;
    for (const BallData& node : nodes) spots.insert({node.m_Pos.x, node.m_Pos.y});
    EXPECT_EQ(spots.size(), nodes.size()) << "two nodes on one spot";
  }
  EXPECT_EQ(evolution->m_MaxShapeData->m_Balls.size(), 5u) << "the asset is not changed";
}

// The node a bought step adds: counted from 1, held to the list at both ends (0 read before it).
TEST(StartShapeEvolutionDataTest, TheNodeOfAStepStaysInsideTheList) {
  const std::shared_ptr<StartShapeEvolutionData> evolution = FiveNodes();
  const std::pair<int, float> cases[] = {{-2, 0}, {0, 0}, {1, 0}, {3, 2}, {5, 9}, {40, 9}};
  for (const auto& [count, x] : cases) EXPECT_EQ(evolution->GetBallData(count).m_Pos.x, x) << count;

  StartShapeEvolutionData empty;
  platform::LogCapture log;
  EXPECT_EQ(empty.GetBallData(1).m_Pos, glm::vec2(0.0f));
  EXPECT_TRUE(empty.GetBallsData(3).empty());
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "has no nodes to add"));
}

TEST(StartShapeEvolutionDataTest, TheLevelIsLoweredByAShareOfTheBuiltHeight) {
  const std::shared_ptr<StartShapeEvolutionData> evolution = FiveNodes();
  evolution->m_HeightModifier = 0.5f;
  const std::pair<int, float> cases[] = {{0, 0.0f}, {1, 0.0f}, {3, 1.0f}, {4, 1.5f}, {12, 1.5f}};
  for (const auto& [count, lowered] : cases) EXPECT_FLOAT_EQ(evolution->GetLevelHeightModifier(count), lowered) << count;
}

}  // namespace
}  // namespace leveltest
