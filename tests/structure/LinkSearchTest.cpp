/// @file The link search's rules, each case run through the live search and the reference scan:
/// reach, ties, sector boundaries, the five-candidate limit, the goal rule, line of sight and
/// skipped slots; then the sector angle's table.
#include "structure/LinkSearchReference.h"

#include "structure/placement/LinkSearch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace structuretest {
namespace {

using ::testing::ElementsAreArray;

enum class Searcher { LIVE, REFERENCE };

struct SearchCase {
  const char* name;
  std::vector<LinkSearchSlot> slots;
  int index;  // the dragged node's slot
  glm::vec2 position;
  std::vector<int> expected;
  std::vector<int> blocked = {};  // slots whose line from the dragged node is not clear
  int maxCount = LinkSearchConstants::c_DefaultMaxLinkCount;
};

LinkSearchSlot At(float x, float y) {
  return LinkSearchSlot::Node({x, y});
}
LinkSearchSlot Goal(float x, float y) {
  return LinkSearchSlot::Node({x, y}, true);
}
// An empty slot that still remembers where its node was: the search must not look at it.
LinkSearchSlot EmptyAt(float x, float y) {
  return {{x, y}, false, false};
}

// A point at `distance` from the origin in the middle of sector `sector`: sectors 0-7 run
// below the node from the right to the left, 8-15 above it from the right to the left.
LinkSearchSlot MidSector(int sector, float distance) {
  const double degrees = 11.25 + 22.5 * (sector % 8);
  const double radians = degrees * 3.141592653589793 / 180.0;
  const double side = sector < 8 ? -1.0 : 1.0;
  return At(static_cast<float>(distance * std::cos(radians)),
            static_cast<float>(side * distance * std::sin(radians)));
}

class LinkSearchRules : public ::testing::TestWithParam<Searcher> {
 protected:
  // Runs one case; the sight test answers for the case's blocked slots and records its calls.
  std::vector<int> Run(const SearchCase& c) {
    m_Calls.clear();
    const LinkSearch::SightCheck sight = [&](glm::vec2 from, glm::vec2 to) {
      EXPECT_EQ(from, c.position) << c.name << ": the line starts at the dragged node";
      m_Calls.push_back(to);
      for (int slot : c.blocked) {
        if (c.slots[static_cast<std::size_t>(slot)].m_Position == to) return false;
      }
      return true;
    };
    std::vector<int> candidates = {99};  // the search replaces what the buffer held
    if (GetParam() == Searcher::LIVE) {
      m_Search.Find(c.slots, c.index, c.position, c.maxCount, sight, candidates);
    } else {
      ReferenceLinkSearch(c.slots, c.index, c.position, c.maxCount, sight, candidates);
    }
    return candidates;
  }

  void RunAll(const std::vector<SearchCase>& cases) {
    for (const SearchCase& c : cases) {
      EXPECT_THAT(Run(c), ElementsAreArray(c.expected)) << c.name;
      if (GetParam() != Searcher::LIVE) continue;
      // At most one sight test per node: per spot, no more tests than nodes standing there.
      std::map<std::pair<float, float>, int> nodesAt;
      for (const LinkSearchSlot& slot : c.slots) ++nodesAt[{slot.m_Position.x, slot.m_Position.y}];
      std::map<std::pair<float, float>, int> testsAt;
      for (glm::vec2 to : m_Calls) ++testsAt[{to.x, to.y}];
      for (const auto& [spot, tests] : testsAt) {
        EXPECT_LE(tests, nodesAt[spot]) << c.name << ": one sight test per node";
      }
    }
  }

  LinkSearch m_Search;  // one search for every case, so stale buffers would show
  std::vector<glm::vec2> m_Calls;
};

TEST_P(LinkSearchRules, ReachIsOneToTheSquareRootOf24Point25BothIncluded) {
  RunAll({
      {"exactly 1 unit right", {At(0, 0), At(1, 0)}, 0, {0, 0}, {1}},
      {"exactly 1 unit up", {At(0, 0), At(0, 1)}, 0, {0, 0}, {1}},
      {"exactly sqrt 24.25 below", {At(0, 0), At(2, -4.5f)}, 0, {0, 0}, {1}},
      {"exactly sqrt 24.25 above", {At(0, 0), At(-2, 4.5f)}, 0, {0, 0}, {1}},
      {"0.99 units", {At(0, 0), At(0, -0.99f)}, 0, {0, 0}, {}},
      {"4.93 units", {At(0, 0), At(0, -4.93f)}, 0, {0, 0}, {}},
      {"4.93 units to the left", {At(0, 0), At(-4.93f, 0)}, 0, {0, 0}, {}},
      {"on top of the dragged node", {At(0, 0), At(0, 0)}, 0, {0, 0}, {}},
      {"only the ones in reach",
       {At(0, 0), At(0, -0.99f), At(0, -4.93f), At(-2, -4.5f), At(4.5f, -2)},
       0,
       {0, 0},
       {4, 3}},
      {"far from the origin: the offset counts, not the position",
       {At(10.5f, 37.25f), At(12.5f, 32.75f), At(10.5f, 32.3f)},
       0,
       {10.5f, 37.25f},
       {1}},
  });
}

TEST_P(LinkSearchRules, StrictlyNearerWinsASectorAndTheLowerSlotWinsATie) {
  // (4.25, -1.5) and (4.5, -0.25) are both 20.3125 squared units away, both in sector 0.
  RunAll({
      {"equal distance: slot 1 before slot 2",
       {At(0, 0), At(4.25f, -1.5f), At(4.5f, -0.25f)},
       0,
       {0, 0},
       {1}},
      {"equal distance, swapped", {At(0, 0), At(4.5f, -0.25f), At(4.25f, -1.5f)}, 0, {0, 0}, {1}},
      {"strictly nearer beats the lower slot",
       {At(0, 0), At(4.5f, -0.25f), At(4.25f, -1.25f)},
       0,
       {0, 0},
       {2}},
      {"the same spot twice", {At(3, -1), At(0, 0), At(3, -1)}, 1, {0, 0}, {0}},
      {"the same spot twice on a boundary: one per sector",
       {At(0, 0), At(0, -2), At(0, -2)},
       0,
       {0, 0},
       {1, 2}},
  });
}

TEST_P(LinkSearchRules, ANodeOnASectorBoundaryIsConsideredByBothButTakenOnce) {
  RunAll({
      {"straight down, alone", {At(0, 0), At(0, -2)}, 0, {0, 0}, {1}},
      {"straight down waits for the next sector",
       {At(0, 0), At(0, -2), At(0.5f, -1.5f)},
       0,
       {0, 0},
       {2, 1}},
      {"straight down taken first, the next sector gets another",
       {At(0, 0), At(0, -2), At(-0.5f, -3)},
       0,
       {0, 0},
       {1, 2}},
      {"a farther node of the same sector is lost",
       {At(0, 0), At(0, -2), At(0.5f, -3)},
       0,
       {0, 0},
       {1}},
      {"exactly right is 0, before everything",
       {At(0, 0), At(-1, -1), At(2, 0)},
       0,
       {0, 0},
       {2, 1}},
      {"exactly right beats a farther node of sector 0",
       {At(0, 0), At(2, 0), At(2, -0.5f)},
       0,
       {0, 0},
       {1}},
      {"exactly left is 180, before the nodes above",
       {At(0, 0), At(3, 0.5f), At(-3, 0)},
       0,
       {0, 0},
       {2, 1}},
      {"straight up is 270", {At(0, 0), At(-2, 2), At(0, 3), At(2, 2)}, 0, {0, 0}, {3, 2, 1}},
  });
}

TEST_P(LinkSearchRules, AtMostTheMaximumCountInSectorOrder) {
  // One node in the middle of each of sectors 0-5 below the node, in scrambled slots, and one
  // above (sector 12).
  std::vector<LinkSearchSlot> six(8);
  six[0] = At(0, 0);
  const int slotOfSector[] = {4, 2, 6, 1, 5, 3};
  for (int sector = 0; sector < 6; ++sector) six[slotOfSector[sector]] = MidSector(sector, 3);
  six[7] = MidSector(12, 2);
  RunAll({
      {"six below: the five earliest sectors", six, 0, {0, 0}, {4, 2, 6, 1, 5}},
      {"a maximum of two", six, 0, {0, 0}, {4, 2}, {}, 2},
      {"a maximum of seven: the node above too", six, 0, {0, 0}, {4, 2, 6, 1, 5, 3, 7}, {}, 7},
      {"a maximum of zero", six, 0, {0, 0}, {}, {}, 0},
      {"a blocked one leaves room for the next", six, 0, {0, 0}, {4, 6, 1, 5, 3}, {2}},
  });
}

TEST_P(LinkSearchRules, ANodeIsNeverLinkedToGoalNodesAlone) {
  RunAll({
      {"goal nodes only", {At(0, 0), Goal(2, -1), Goal(-2, -1)}, 0, {0, 0}, {}},
      {"a goal node and an ordinary one", {At(0, 0), Goal(2, -1), At(-2, -1)}, 0, {0, 0}, {1, 2}},
      {"a goal node links to goal nodes",
       {Goal(0, 0), Goal(2, -1), Goal(-2, -1)},
       0,
       {0, 0},
       {1, 2}},
      {"an ordinary node out of reach does not count",
       {At(0, 0), Goal(2, -1), At(0, -6)},
       0,
       {0, 0},
       {}},
      {"a blocked ordinary node does not count",
       {At(0, 0), Goal(2, -1), At(-2, -1)},
       0,
       {0, 0},
       {},
       {2}},
      {"the limit cuts the ordinary one off",
       {At(0, 0), Goal(2, -1), At(-2, -1)},
       0,
       {0, 0},
       {},
       {},
       1},
  });
}

TEST_P(LinkSearchRules, ABlockedLineIsSkipped) {
  RunAll({
      {"the nearest is blocked: the next clear one wins",
       {At(0, 0), At(2, -0.25f), At(3, -0.25f), At(4, -0.25f)},
       0,
       {0, 0},
       {2},
       {1}},
      {"all blocked: nothing in that sector",
       {At(0, 0), At(2, -0.25f), At(3, -0.25f)},
       0,
       {0, 0},
       {},
       {1, 2}},
      {"blocked on a boundary: blocked for both sectors",
       {At(0, 0), At(0, -2), At(0.5f, -3), At(-0.5f, -3)},
       0,
       {0, 0},
       {2, 3},
       {1}},
      {"the line starts at the dragged position, not the slot's",
       {At(50, 50), At(7, -4), At(5, -4)},
       0,
       {5, -2},
       {1, 2}},
  });
}

TEST_P(LinkSearchRules, EmptySlotsAndTheNodeItselfAreSkipped) {
  RunAll({
      {"an empty slot in reach", {At(0, 0), EmptyAt(2, -1), At(-2, -1)}, 0, {0, 0}, {2}},
      {"its own slot, where it was before", {At(-2, -1), At(2, -1)}, 1, {0, 0}, {0}},
      {"a node in no slot sees every slot", {At(2, -1), At(-2, -1)}, -1, {0, 0}, {0, 1}},
      {"an index past the slots sees every slot", {At(2, -1), At(-2, -1)}, 2, {0, 0}, {0, 1}},
      {"no slots at all", {}, 0, {0, 0}, {}},
  });
}

INSTANTIATE_TEST_SUITE_P(LiveAndReference, LinkSearchRules,
                         ::testing::Values(Searcher::LIVE, Searcher::REFERENCE),
                         [](const auto& info) {
                           return std::string(info.param == Searcher::LIVE ? "Live" : "Reference");
                         });

struct AngleCase {
  const char* name;
  glm::vec2 direction;
  float expected;
  float tolerance;  // 0: exactly
};

TEST(SectorAngle, RunsFromRightDownToLeftThenUpToLeftAgain) {
  const std::vector<AngleCase> cases = {
      {"right", {1, 0}, 0.0f, 0},
      {"far right", {1000, 0}, 0.0f, 0},
      {"straight down", {0, -1}, 90.0f, 0},
      {"left", {-1, 0}, 180.0f, 0},
      {"far left", {-4.75f, 0}, 180.0f, 0},
      {"straight up", {0, 1}, 270.0f, 0},
      {"down-right", {1, -1}, 45.0f, 1e-4f},
      {"down-left", {-1, -1}, 135.0f, 1e-4f},
      {"up-right", {1, 1}, 225.0f, 1e-4f},
      {"up-left", {-1, 1}, 315.0f, 1e-4f},
      // acos in float is coarse next to level directions (about 0.002 degrees here), which is
      // the defined behaviour: only the side of 0, 180 and 360 matters.
      {"just below right", {1, -0.001f}, 0.0573f, 5e-3f},
      {"just below left", {-1, -0.001f}, 179.9427f, 5e-3f},
      {"just above right", {1, 0.001f}, 180.0573f, 5e-3f},
      {"just above left: near 360", {-1, 0.001f}, 359.9427f, 5e-3f},
      {"above left by less than a rounding: exactly 360", {-4, 1e-6f}, 360.0f, 0},
      {"above right by less than a rounding: level, 0", {4, 1e-5f}, 0.0f, 0},
      {"no direction", {0, 0}, 0.0f, 0},
  };
  for (const AngleCase& c : cases) {
    const float angle = LinkSearch::SectorAngle(c.direction);
    if (c.tolerance == 0) {
      EXPECT_EQ(angle, c.expected) << c.name;
      EXPECT_FALSE(std::signbit(angle)) << c.name << ": never -0";
    } else {
      EXPECT_NEAR(angle, c.expected, c.tolerance) << c.name;
    }
    EXPECT_EQ(angle, ReferenceSectorAngle(c.direction)) << c.name << ": as the reference";
  }
}

TEST(SectorAngle, GrowsFromRightToLeftBelowThenFromRightToLeftAbove) {
  // Below the node the angle runs 0..180 turning clockwise from the right; above it 180..360
  // turning anticlockwise from the right. Sampled densely, it never falls within each half.
  for (const double side : {-1.0, 1.0}) {
    float previous = side < 0 ? -1.0f : 180.0f;
    for (int step = 0; step <= 1800; ++step) {
      const double radians = static_cast<double>(step) * 3.141592653589793 / 1800.0;
      const glm::vec2 direction{static_cast<float>(std::cos(radians)),
                                static_cast<float>(side * std::sin(radians))};
      if (side > 0 && direction.y <= 0.0f) continue;  // level: belongs to the lower half
      const float angle = LinkSearch::SectorAngle(direction);
      EXPECT_GE(angle, previous) << "side " << side << " step " << step;
      EXPECT_LE(angle, side < 0 ? 180.0f : 360.0f) << "side " << side << " step " << step;
      previous = angle;
    }
  }
}

}  // namespace
}  // namespace structuretest
