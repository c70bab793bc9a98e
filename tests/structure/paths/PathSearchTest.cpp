/// @file The A* search: shortest routes, its tie rules, stored against live costs, dead vertices.
#include "structure/paths/PathGraphFixture.h"

#include "structure/paths/PathSearch.h"
#include "platform/scene/Destroy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <string>
#include <utility>
#include <vector>

namespace crowdtest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using PathSearchTest = PathGraphFixture;

using Layout = std::vector<std::pair<std::string, glm::vec2>>;
using Edges = std::vector<std::pair<std::string, std::string>>;

// Runs Pathfinding::GetPath directly on small graphs built with the fixture's Node, Join and
// MoveTo, and compares routes by vertex name. The table test builds each row in a fixed order
// (nodes, edges, moves, later edges), because an edge's cost is stored when it is joined and can
// differ from the real distance by the time of the search. The other tests look at what a search
// leaves behind: the neighbour lists with their matching costs, and the open list, which can still
// be queried after the search has returned.
struct SearchCase {
  const char* name;
  Layout nodes;
  Edges edges;       // joined both ways, in order
  Layout moves;      // then these nodes move
  Edges laterEdges;  // then these are joined
  bool updateDistances;
  std::string from;
  std::string to;
  std::vector<std::string> expected;
};

// Two routes around a diamond cost exactly the same (sqrt 2 per edge).
const Layout c_Diamond = {{"S", {0, 0}}, {"up", {1, 1}}, {"down", {1, -1}}, {"T", {2, 0}}};
// Only the two heights are swapped while the edges stay the same, so a different answer can come
// only from the positions, not from the names or the joining order.
const Layout c_FlippedDiamond = {{"S", {0, 0}}, {"up", {1, -1}}, {"down", {1, 1}}, {"T", {2, 0}}};
const Edges c_DiamondEdges = {{"S", "down"}, {"S", "up"}, {"down", "T"}, {"up", "T"}};

// T was joined to S while far away, then came close: S-T's stored cost is 10, its true one 2;
// the route through B (2.83) is joined afterwards.
const Layout c_Stale = {{"S", {0, 0}}, {"B", {1, -1}}, {"T", {10, 0}}};
// The move has to come after S-T is joined. Applied earlier, the stored cost would be 2 as well,
// and the stored and live rows would give the same route.
const Layout c_StaleMove = {{"T", {2, 0}}};
// Joined after the move so that both edges are stored at their real length of 1.41. Joined before
// it, B-T would be stored as 9.06 and the route through B, at 10.47, would lose to the stale 10.
const Edges c_StaleLaterEdges = {{"S", "B"}, {"B", "T"}};

// In the "highest first step" row the route over the top costs 5 + 4 + 5 = 14 against 2 + 2 = 4
// through mid, so neighbour order must decide ties only and never outweigh cost.
TEST_F(PathSearchTest, FindsTheRouteTheTieRulesGive) {
  const std::vector<SearchCase> cases = {
      {"start equal to target",
       {{"S", {0, 0}}, {"A", {1, 0}}},
       {{"S", "A"}},
       {},
       {},
       false,
       "S",
       "S",
       {"S"}},
      {"target not connected",
       {{"S", {0, 0}}, {"A", {1, 0}}, {"T", {2, 0}}},
       {{"S", "A"}},
       {},
       {},
       false,
       "S",
       "T",
       {}},
      {"cheapest route rather than the highest first step",
       {{"S", {0, 0}}, {"high", {0, 5}}, {"mid", {2, 0}}, {"far", {4, 5}}, {"T", {4, 0}}},
       {{"S", "high"}, {"S", "mid"}, {"high", "far"}, {"far", "T"}, {"mid", "T"}},
       {},
       {},
       false,
       "S",
       "T",
       {"S", "mid", "T"}},
      {"equal totals: the entry opened first wins, and an equal later route does not take over",
       c_Diamond,
       c_DiamondEdges,
       {},
       {},
       false,
       "S",
       "T",
       {"S", "up", "T"}},
      {"the same diamond flipped: the higher neighbour opens first",
       c_FlippedDiamond,
       c_DiamondEdges,
       {},
       {},
       false,
       "S",
       "T",
       {"S", "down", "T"}},
      {"stored costs: a strictly cheaper later route takes the open target over",
       c_Stale,
       {{"S", "T"}},
       c_StaleMove,
       c_StaleLaterEdges,
       false,
       "S",
       "T",
       {"S", "B", "T"}},
      {"live costs: the edges are re-measured before use",
       c_Stale,
       {{"S", "T"}},
       c_StaleMove,
       c_StaleLaterEdges,
       true,
       "S",
       "T",
       {"S", "T"}},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::string, platform::Ref<PathNode>>> nodes;
    // Captures the list by reference, so it sees the nodes added below. A name mistyped in the
    // table is reported as a failure and gives an empty Ref.
    auto find = [&](const std::string& name) {
      for (const auto& [n, node] : nodes) {
        if (n == name) return node;
      }
      ADD_FAILURE() << "no node named " << name;
      return platform::Ref<PathNode>();
    };
    for (const auto& [name, at] : c.nodes) nodes.emplace_back(name, Node(name, at.x, at.y));
    for (const auto& [a, b] : c.edges) Join(find(a), find(b));
    for (const auto& [name, at] : c.moves) MoveTo(find(name), at.x, at.y);
    for (const auto& [a, b] : c.laterEdges) Join(find(a), find(b));

    const PathResult path = Pathfinding::GetPath(find(c.from), find(c.to), c.updateDistances);
    // An empty expected list matches only an empty path, so the unconnected row also rules out a
    // partial route towards the target.
    EXPECT_THAT(Names(path), ElementsAreArray(c.expected));
    // All rows share one fixture and one scene, so each row removes its own objects before the
    // next graph is built.
    for (const auto& [name, node] : nodes) platform::Destroy(node->gameObject());
  }
}

TEST_F(PathSearchTest, DiamondRoutesFollowTheNeighbourOrderNotTheJoiningOrder) {
  // Joined "down" first: were the order of joining used, the route would go down.
  platform::Ref<PathNode> s = Node("S", 0, 0);
  platform::Ref<PathNode> up = Node("up", 1, 1);
  platform::Ref<PathNode> down = Node("down", 1, -1);
  platform::Ref<PathNode> t = Node("T", 2, 0);
  Join(s, down);
  Join(s, up);
  Join(down, t);
  Join(up, t);
  // Checks the premise first: the routes below say something about neighbour order only if the
  // list really differs from the order of joining.
  ASSERT_THAT(NeighbourNames(*s), ElementsAre("up", "down"));
  EXPECT_THAT(Names(Pathfinding::GetPath(s, t, false)), ElementsAre("S", "up", "T"));
  EXPECT_THAT(Names(Pathfinding::GetPath(t, s, false)), ElementsAre("T", "up", "S"))
      << "from the other side the higher neighbour wins the tie as well";
}

// Runs three searches on one graph, stored, live and stored again, to show that a live search
// writes its measurements back instead of using them once.
TEST_F(PathSearchTest, MovingANodeChangesTheCostOnlyWhenAskedToMeasure) {
  platform::Ref<PathNode> s = Node("S", 0, 0);
  platform::Ref<PathNode> b = Node("B", 1, -1);
  platform::Ref<PathNode> t = Node("T", 10, 0);
  Join(s, t);
  MoveTo(t, 2, 0);
  Join(s, b);
  Join(b, t);

  EXPECT_THAT(Names(Pathfinding::GetPath(s, t, false)), ElementsAre("S", "B", "T"));
  // Costs are kept at the same index as their neighbour. T at height 0 sorts above B at -1, so
  // index 0 is the S-T edge; without this check the cost lines could read another edge.
  ASSERT_THAT(NeighbourNames(*s), ElementsAre("T", "B"));
  EXPECT_EQ(s->m_ConnectionCosts[0], 10.0f) << "a search on stored costs leaves them as they were";
  EXPECT_THAT(Names(Pathfinding::GetPath(s, t, true)), ElementsAre("S", "T"));
  EXPECT_EQ(s->m_ConnectionCosts[0], 2.0f) << "the expanded start's edge to T is re-measured";
  EXPECT_THAT(Names(Pathfinding::GetPath(s, t, false)), ElementsAre("S", "T"))
      << "and the refreshed cost is the stored one from then on";
}

TEST_F(PathSearchTest, DestroyedVertexIsLeftOutAndDroppedFromItsExpandedNeighbour) {
  platform::Ref<PathNode> s = Node("S", 0, 0);
  platform::Ref<PathNode> over = Node("over", 1, 1);
  // Placed lower so that this route is the dearer one, 4.47 against 2.83 through "over". If the
  // dead vertex were still used, the result would show it.
  platform::Ref<PathNode> under = Node("under", 1, -2);
  platform::Ref<PathNode> t = Node("T", 2, 0);
  Join(s, over);
  Join(s, under);
  Join(over, t);
  Join(under, t);
  platform::Destroy(over->gameObject());
  RunFrames(1);  // freed: the search may only meet its dead handle

  EXPECT_THAT(Names(Pathfinding::GetPath(s, t, false)), ElementsAre("S", "under", "T"));
  EXPECT_THAT(NeighbourNames(*s), ElementsAre("under")) << "the expanded start dropped it";
  EXPECT_EQ(s->m_ConnectionCosts.size(), 1u) << "with its cost";
  EXPECT_THAT(NeighbourNames(*t), ElementsAre("<gone>", "under"))
      << "the target is never expanded, so its list is cleaned later";
}

TEST_F(PathSearchTest, DeadStartOrTargetGivesAnEmptyPath) {
  for (const bool killStart : {true, false}) {
    SCOPED_TRACE(killStart ? "start destroyed" : "target destroyed");
    platform::Ref<PathNode> s = Node("S", 0, 0);
    platform::Ref<PathNode> t = Node("T", 1, 0);
    Join(s, t);
    platform::Destroy((killStart ? s : t)->gameObject());
    RunFrames(1);
    EXPECT_THAT(Pathfinding::GetPath(s, t, false), IsEmpty());
    EXPECT_THAT(Pathfinding::GetPath(s, t, true), IsEmpty());
  }
  // Equal ends normally give a one-vertex path, as the first table row shows, and two nulls
  // compare equal too. The result is empty only if missing vertices are ruled out before that
  // shortcut.
  EXPECT_THAT(Pathfinding::GetPath(nullptr, nullptr, false), IsEmpty())
      << "two vertices with no object are not a one-step path";
}

TEST_F(PathSearchTest, OpenListIsReadByTheVertexsObject) {
  platform::Ref<PathNode> s = Node("S", 0, 0);
  platform::Ref<PathNode> up = Node("up", 1, 1);
  platform::Ref<PathNode> down = Node("down", 1, -1);
  platform::Ref<PathNode> t = Node("T", 2, 0);
  Join(s, up);
  Join(s, down);
  Join(up, t);
  Join(down, t);
  // The returned path is not needed here; the call is made for the open list it leaves behind.
  Pathfinding::GetPath(s, t, false);
  // S, up and down were expanded; T was chosen and ended the search while still open.
  EXPECT_EQ(Pathfinding::NodeIsInOpenList(t), 0);
  // The answer is a position in the open list, or -1 when the vertex is not there, so 0 means
  // found, at the front.
  EXPECT_EQ(Pathfinding::NodeIsInOpenList(up), -1) << "expanded vertices left the open list";
  EXPECT_EQ(Pathfinding::NodeIsInOpenList(nullptr), -1);
}

}  // namespace
}  // namespace crowdtest
