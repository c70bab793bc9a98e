/// @file The live A* search against the reference search on hundreds of seeded graphs: exact
/// lattices (ties everywhere), jittered and scattered towers, stale costs, destroyed vertices
/// and places that are not numbers. Each graph is built twice, one copy per search, and after
/// every search the answers, the expanded vertices' edges and the open lists must agree.
#include "structure/paths/PathGraphFixture.h"
#include "structure/paths/PathSearchReference.h"

#include "platform/math/Random.h"
#include "platform/scene/Destroy.h"
#include "structure/paths/PathSearch.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace crowdtest {
namespace {

using platform::Random;

enum class GraphShape { LATTICE, JITTERED, SCATTERED };

struct SearchQuery {
  int from;
  int to;
  bool updateDistances;
};

/// A graph as placed nodes make it: each node joined both ways to up to five earlier nodes in
/// reach, nearest first; then some nodes move (their stored costs go stale), some die and some
/// stand at places that are not numbers.
struct GraphPlan {
  std::vector<glm::vec2> places;
  std::vector<std::pair<int, int>> joins;
  std::vector<std::pair<int, glm::vec2>> moves;
  std::vector<int> destroyed;
  std::vector<SearchQuery> queries;
};

constexpr float c_Reach = 1.6f;
constexpr int c_MaxJoins = 5;

GraphPlan PlanGraph(GraphShape shape, int count) {
  GraphPlan plan;
  const int width = Random::RangeInclusive(2, 12);
  for (int i = 0; i < count; ++i) {
    const int row = i / width;
    glm::vec2 at{static_cast<float>(i % width) + (row % 2 == 0 ? 0.0f : 0.5f),
                 static_cast<float>(row) * 0.875f};
    if (shape == GraphShape::JITTERED) at += glm::vec2(Random::Range(-0.2f, 0.2f), Random::Range(-0.2f, 0.2f));
    if (shape == GraphShape::SCATTERED) {
      at = {Random::Range(0.0f, static_cast<float>(width)),
            Random::Range(0.0f, static_cast<float>(count) / static_cast<float>(width))};
    }
    plan.places.push_back(at);
  }
  for (int i = 1; i < count; ++i) {
    std::vector<std::pair<float, int>> near;
    for (int j = 0; j < i; ++j) {
      const float d = glm::distance(plan.places[static_cast<std::size_t>(i)],
                                    plan.places[static_cast<std::size_t>(j)]);
      if (d <= c_Reach) near.emplace_back(d, j);
    }
    std::sort(near.begin(), near.end());
    for (std::size_t k = 0; k < near.size() && k < c_MaxJoins; ++k) plan.joins.emplace_back(i, near[k].second);
  }
  const float moveChance = Random::value() < 0.5f ? 0.0f : 0.15f;
  const float deathChance = Random::value() < 0.5f ? 0.0f : 0.06f;
  for (int i = 0; i < count; ++i) {
    if (Random::value() < moveChance) {
      plan.moves.emplace_back(i, plan.places[static_cast<std::size_t>(i)] +
                                     glm::vec2(Random::Range(-0.6f, 0.6f), Random::Range(-0.6f, 0.6f)));
    }
    if (Random::value() < deathChance) plan.destroyed.push_back(i);
  }
  if (Random::value() < 0.15f) {
    // A node flung to nowhere: its costs and heuristics stop being numbers.
    const float nowhere[] = {std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
    for (int k = 0; k < 2; ++k) {
      plan.moves.emplace_back(Random::Range(0, count),
                              glm::vec2(nowhere[Random::Range(0, 3)], Random::Range(0.0f, 5.0f)));
    }
  }
  for (int q = 0; q < 8; ++q) {
    plan.queries.push_back({Random::Range(0, count), Random::Range(0, count), Random::value() < 0.4f});
  }
  return plan;
}

/// One copy of the graph in the scene.
std::vector<platform::Ref<PathNode>> BuildGraph(const GraphPlan& plan) {
  std::vector<platform::Ref<PathNode>> nodes;
  for (std::size_t i = 0; i < plan.places.size(); ++i) {
    platform::SceneObject* object = platform::SceneManager::CreateObject(std::to_string(i));
    object->transform().SetPosition({plan.places[i].x, plan.places[i].y, 0.0f});
    nodes.emplace_back(&PathNode::GetOrAdd(*object));
  }
  for (const auto& [a, b] : plan.joins) {
    nodes[static_cast<std::size_t>(a)]->ConnectNode(nodes[static_cast<std::size_t>(b)]);
    nodes[static_cast<std::size_t>(b)]->ConnectNode(nodes[static_cast<std::size_t>(a)]);
  }
  for (const auto& [i, at] : plan.moves) {
    nodes[static_cast<std::size_t>(i)]->transform().SetPosition({at.x, at.y, 0.0f});
  }
  for (int i : plan.destroyed) platform::Destroy(nodes[static_cast<std::size_t>(i)]->gameObject());
  return nodes;
}

/// Every live vertex's edges as text, costs bit for bit (a cost that is not a number included).
std::vector<std::string> EdgeLines(const std::vector<platform::Ref<PathNode>>& nodes) {
  std::vector<std::string> edges;
  for (const platform::Ref<PathNode>& node : nodes) {
    std::string line;
    if (node) {
      for (std::size_t i = 0; i < node->m_ConnectedNodes.size(); ++i) {
        const PathNode* n = node->m_ConnectedNodes[i].Get();
        line += (n != nullptr ? n->gameObject().GetName() : "<gone>") + ":" +
                std::to_string(std::bit_cast<std::uint32_t>(node->m_ConnectionCosts[i])) + " ";
      }
    }
    edges.push_back(line);
  }
  return edges;
}

class PathSearchEquivalenceTest : public PathGraphFixture {};

TEST_F(PathSearchEquivalenceTest, AgreesWithTheReferenceOnSeededGraphs) {
  constexpr int c_Graphs = 450;
  PathSearch live;
  PathSearchReference reference;
  int searches = 0;
  int found = 0;
  int nonFinite = 0;
  for (int seed = 0; seed < c_Graphs; ++seed) {
    Random::InitState(seed);
    const GraphShape shape = static_cast<GraphShape>(seed % 3);
    const int count = seed % 10 == 0 ? Random::RangeInclusive(1, 6) : Random::RangeInclusive(8, 260);
    const GraphPlan plan = PlanGraph(shape, count);
    const std::vector<platform::Ref<PathNode>> ours = BuildGraph(plan);
    const std::vector<platform::Ref<PathNode>> theirs = BuildGraph(plan);
    for (const auto& [i, at] : plan.moves) nonFinite += std::isfinite(at.x) ? 0 : 1;
    for (std::size_t q = 0; q < plan.queries.size(); ++q) {
      const SearchQuery& query = plan.queries[q];
      SCOPED_TRACE("graph " + std::to_string(seed) + " (" + std::to_string(count) +
                   " nodes, shape " + std::to_string(seed % 3) + "), search " + std::to_string(q) +
                   ": " + std::to_string(query.from) + " to " + std::to_string(query.to) +
                   (query.updateDistances ? ", measuring" : ""));
      const auto from = static_cast<std::size_t>(query.from);
      const auto to = static_cast<std::size_t>(query.to);
      const PathResult expected = reference.Run(theirs[from], theirs[to], query.updateDistances);
      const PathResult actual = live.Run(ours[from], ours[to], query.updateDistances);
      ++searches;
      found += expected.empty() ? 0 : 1;
      ASSERT_EQ(Names(actual), Names(expected));
      ASSERT_EQ(EdgeLines(ours), EdgeLines(theirs)) << "the same vertices were expanded and cleaned";
      for (std::size_t i = 0; i < ours.size(); ++i) {
        ASSERT_EQ(live.NodeIsInOpenList(ours[i]), reference.NodeIsInOpenList(theirs[i]))
            << "open list place of vertex " << i;
      }
    }
    for (const auto& node : ours) {
      if (node) platform::Destroy(node->gameObject());
    }
    for (const auto& node : theirs) {
      if (node) platform::Destroy(node->gameObject());
    }
    live.Clear();
    RunFrames(1);
  }
  // The seeds must have made the cases they are for: long paths, failures and broken places.
  EXPECT_GT(found, searches / 2) << "most searches find a path";
  EXPECT_LT(found, searches) << "some do not";
  EXPECT_GT(nonFinite, 10) << "some graphs hold places that are not numbers";
}

TEST_F(PathSearchEquivalenceTest, TwoSearchesTakingTurnsOnOneGraphKeepTheirMarksApart) {
  // The service's search and another one (a tool's, a test's) mark the same vertices: marks
  // left by either must read as unvisited to the other.
  Random::InitState(7);
  GraphPlan plan = PlanGraph(GraphShape::LATTICE, 200);
  plan.moves.clear();  // one whole lattice
  plan.destroyed.clear();
  const std::vector<platform::Ref<PathNode>> ours = BuildGraph(plan);
  const std::vector<platform::Ref<PathNode>> theirs = BuildGraph(plan);
  PathSearch first;
  PathSearch second;
  PathSearchReference reference;
  const std::pair<int, int> runs[] = {{0, 199}, {199, 0}, {57, 140}, {0, 199}, {140, 57}, {3, 180}};
  for (std::size_t r = 0; r < std::size(runs); ++r) {
    const auto from = static_cast<std::size_t>(runs[r].first);
    const auto to = static_cast<std::size_t>(runs[r].second);
    SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
    const PathResult expected = reference.Run(theirs[from], theirs[to], false);
    ASSERT_FALSE(expected.empty());
    PathSearch& search = r % 2 == 0 ? first : second;
    EXPECT_EQ(Names(search.Run(ours[from], ours[to], false)), Names(expected));
  }
}

}  // namespace
}  // namespace crowdtest
