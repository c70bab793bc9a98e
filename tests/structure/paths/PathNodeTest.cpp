/// @file A vertex's edges: ordered by height with their costs, joined, parted, cleaned lazily.
#include "structure/paths/PathGraphFixture.h"

#include "platform/scene/Destroy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <array>
#include <string>
#include <vector>

namespace crowdtest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using PathNodeTest = PathGraphFixture;

// The coordinates form whole-number right triangles or lie on an axis, so distances such as 13 for
// (5, 12) come out exact and the costs can be compared with plain float equality.
struct OrderCase {
  const char* name;
  std::vector<glm::vec2> neighbours;  // joined in this order to a vertex at the origin
  // Names carry the joining index: "n2" is the third entry of `neighbours`.
  std::vector<std::string> expectedOrder;
  // Paired by index with `expectedOrder`. In "mixed, below too", n1 at (0, -2) sorts last by
  // height, so its cost 2 ends the list.
  std::vector<float> expectedCosts;
};

TEST_F(PathNodeTest, NeighboursReadHighestFirstEachWithItsOwnCost) {
  const std::vector<OrderCase> cases = {
      {"rising", {{3, 4}, {6, 8}, {5, 12}}, {"n2", "n1", "n0"}, {13, 10, 5}},
      {"falling", {{5, 12}, {6, 8}, {3, 4}}, {"n0", "n1", "n2"}, {13, 10, 5}},
      {"mixed, below too",
       {{3, 4}, {0, -2}, {-5, 12}, {-6, 8}},
       {"n2", "n3", "n0", "n1"},
       {13, 10, 5, 2}},
      {"equal heights keep their joining order",
       {{-3, 4}, {0, 9}, {3, 4}},
       {"n1", "n0", "n2"},
       {9, 5, 5}},
  };
  // Nothing is destroyed between cases, so later ones create more objects with the same names. The
  // checks walk the new owner's own list and never look an object up by name.
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Ref<PathNode> owner = Node("owner", 0, 0);
    for (std::size_t i = 0; i < c.neighbours.size(); ++i) {
      owner->ConnectNode(Node("n" + std::to_string(i), c.neighbours[i].x, c.neighbours[i].y));
    }
    EXPECT_THAT(NeighbourNames(*owner), ElementsAreArray(c.expectedOrder))
        << "neighbours are listed from the highest to the lowest";
    // In the equal-heights case n0 and n2 both cost 5, so this check cannot notice them swapped;
    // the name check above does.
    EXPECT_THAT(owner->m_ConnectionCosts, ElementsAreArray(c.expectedCosts))
        << "each cost is the distance to the neighbour at the same index";
  }
}

TEST_F(PathNodeTest, OrderAndCostAreTakenWhenAnEdgeIsMade) {
  platform::Ref<PathNode> owner = Node("owner", 0, 0);
  platform::Ref<PathNode> a = Node("a", 0, 1);
  platform::Ref<PathNode> b = Node("b", 0, 2);
  owner->ConnectNode(a);
  owner->ConnectNode(b);
  // Lifts a from height 1 to 3, above b at 2, while its stored cost stays 1.
  MoveTo(a, 0, 3);
  EXPECT_THAT(NeighbourNames(*owner), ElementsAre("b", "a")) << "moving alone does not reorder";

  owner->ConnectNode(Node("c", 0, -4));
  EXPECT_THAT(NeighbourNames(*owner), ElementsAre("a", "b", "c"))
      << "the next joining reorders by the heights of that moment";
  // The costs must be reordered along with the names: sorting the neighbours alone would leave 2,
  // 1, 4 here.
  EXPECT_THAT(owner->m_ConnectionCosts, ElementsAre(1.0f, 2.0f, 4.0f))
      << "a's cost is still the distance measured when its edge was made";
}

TEST_F(PathNodeTest, DistancesUseTheWorldPlaneOnly) {
  // With depth counted, the 57 units between -7 and 50 would make the cost about 57.2 instead of
  // 5.
  platform::Ref<PathNode> owner = Node("owner", 0, 0, -7);
  owner->ConnectNode(Node("far in depth", 3, 4, 50));
  EXPECT_THAT(owner->m_ConnectionCosts, ElementsAre(5.0f)) << "z is ignored";
}

TEST_F(PathNodeTest, ConnectNodeIgnoresEmptyDeadAndRepeatedNeighbours) {
  platform::Ref<PathNode> owner = Node("owner", 0, 0);
  platform::Ref<PathNode> a = Node("a", 1, 0);
  platform::Ref<PathNode> dead = Node("dead", 2, 0);
  // No frame runs before the joins, so the node must be refused as soon as it is destroyed, not
  // just once its memory is freed.
  platform::Destroy(dead->gameObject());

  owner->ConnectNode(nullptr);
  owner->ConnectNode(dead);
  owner->ConnectNode(a);
  owner->ConnectNode(a);
  EXPECT_THAT(NeighbourNames(*owner), ElementsAre("a")) << "a neighbour is listed at most once";
  // A refused join that still appended a cost would leave the names right but shift the pairing of
  // later edges.
  EXPECT_EQ(owner->m_ConnectionCosts.size(), 1u);
}

TEST_F(PathNodeTest, ConnectNodeListAppendsLiveNewcomersWithoutReordering) {
  platform::Ref<PathNode> owner = Node("owner", 0, 0);
  platform::Ref<PathNode> low = Node("low", 0, -3);
  platform::Ref<PathNode> high = Node("high", 4, 3);
  platform::Ref<PathNode> dead = Node("dead", 0, 9);
  platform::Destroy(dead->gameObject());
  owner->ConnectNode(low);

  // One entry for each way to be skipped (empty, destroyed, already joined) around a single
  // newcomer. That newcomer, high, stands above low, so a sort would show as "high", "low".
  const std::array<platform::Ref<PathNode>, 4> list = {nullptr, dead, high, low};
  owner->ConnectNodeList(list);
  EXPECT_THAT(NeighbourNames(*owner), ElementsAre("low", "high"))
      << "appended in list order, the lower one staying first";
  EXPECT_THAT(owner->m_ConnectionCosts, ElementsAre(3.0f, 5.0f));
}

TEST_F(PathNodeTest, RemoveConnectionTakesTheCostWithIt) {
  platform::Ref<PathNode> owner = Node("owner", 0, 0);
  platform::Ref<PathNode> a = Node("a", 0, 1);
  platform::Ref<PathNode> b = Node("b", 0, 2);
  platform::Ref<PathNode> c = Node("c", 0, 3);
  // Leaves the list as c, b, a with costs 3, 2, 1, so removing b takes a middle entry and a cost
  // dropped from either end would show.
  for (const auto& node : {a, b, c}) owner->ConnectNode(node);

  owner->RemoveConnection(b);
  // Neither a vertex that was never joined nor an empty reference may disturb the list.
  owner->RemoveConnection(Node("stranger", 5, 5));
  owner->RemoveConnection(nullptr);
  EXPECT_THAT(NeighbourNames(*owner), ElementsAre("c", "a"));
  EXPECT_THAT(owner->m_ConnectionCosts, ElementsAre(3.0f, 1.0f))
      << "the remaining costs stay paired with their neighbours";
}

struct CleanCase {
  const char* name;
  // Selects the cleaning call: RefreshConnectionDistances when true, CleanupConnections when
  // false.
  bool remeasure;
  std::vector<float> expectedCosts;
};

TEST_F(PathNodeTest, DeadNeighboursAreDroppedOnlyWhenCleaned) {
  const std::vector<CleanCase> cases = {
      {"CleanupConnections keeps the stored costs", false, {3.0f, 1.0f}},
      {"RefreshConnectionDistances re-measures the live ones", true, {3.0f, 5.0f}},
  };
  for (const CleanCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Ref<PathNode> owner = Node("owner", 0, 0);
    platform::Ref<PathNode> a = Node("a", 0, 1);
    platform::Ref<PathNode> b = Node("b", 0, 2);
    platform::Ref<PathNode> top = Node("top", 0, 3);
    for (const auto& node : {a, b, top}) owner->ConnectNode(node);
    platform::Destroy(b->gameObject());
    // Makes a's real distance 5 against a stored 1, which tells the two calls apart. It also lifts
    // a to height 4, above top at 3, yet the expected order stays top, a: neither call sorts
    // again.
    MoveTo(a, 3, 4);
    RunFrames(1);  // the destroyed node's memory is freed: nothing may read it now

    EXPECT_THAT(NeighbourNames(*owner), ElementsAre("top", "<gone>", "a"))
        << "a destroyed neighbour stays listed until its owner is cleaned";
    if (c.remeasure) {
      owner->RefreshConnectionDistances();
    } else {
      owner->CleanupConnections();
    }
    EXPECT_THAT(NeighbourNames(*owner), ElementsAre("top", "a"));
    EXPECT_THAT(owner->m_ConnectionCosts, ElementsAreArray(c.expectedCosts));
  }
}

TEST_F(PathNodeTest, JoiningAfterANeighbourDiedKeepsTheDeadEntryLast) {
  platform::Ref<PathNode> owner = Node("owner", 0, 0);
  platform::Ref<PathNode> high = Node("high", 0, 5);
  owner->ConnectNode(high);
  platform::Destroy(high->gameObject());
  // Frees the destroyed vertex, so the sort in the next joining has to test the reference before
  // reading a height.
  RunFrames(1);

  owner->ConnectNode(Node("low", 0, -1));
  EXPECT_THAT(NeighbourNames(*owner), ElementsAre("low", "<gone>"))
      << "a dead neighbour has no height to read and sorts last";
  // Joining does not clean: the dead entry keeps its cost of 5, which moves to the back with it.
  EXPECT_THAT(owner->m_ConnectionCosts, ElementsAre(1.0f, 5.0f));
}

TEST_F(PathNodeTest, GetOrAddGivesOneVertexPerObject) {
  platform::Ref<PathNode> node = Node("n", 0, 0);
  // The fixture's Node has already called GetOrAdd on this object, so this second call must find
  // that component.
  EXPECT_EQ(&PathNode::GetOrAdd(node->gameObject()), node.Get());
  EXPECT_EQ(node->gameObject().GetComponents<PathNode>().size(), 1u);
}

}  // namespace
}  // namespace crowdtest
