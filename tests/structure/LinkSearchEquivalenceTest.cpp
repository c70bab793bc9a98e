/// @file The live link search against the reference scan on thousands of seeded layouts: loose
/// and dense ones, lattices (exact boundary angles, equal distances), nodes at the exact reach,
/// towers, empty slots, goal nodes and lines blocked at random.
#include "structure/LinkSearchReference.h"

#include "platform/math/Random.h"
#include "structure/placement/LinkSearch.h"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace structuretest {
namespace {

using platform::Random;

struct Layout {
  std::vector<LinkSearchSlot> slots;
  int index = -1;
  glm::vec2 position{0.0f, 0.0f};
  int maxCount = LinkSearchConstants::c_DefaultMaxLinkCount;
  float blockChance = 0.0f;  // below 0: no sight test at all
  std::uint32_t sightSeed = 0;
};

// A line is blocked or clear as a fixed function of its two ends, like a ray cast into a world
// that does not change during the search.
bool LineIsClear(const Layout& layout, glm::vec2 from, glm::vec2 to) {
  std::uint64_t h = layout.sightSeed;
  for (float f : {from.x, from.y, to.x, to.y}) {
    h ^= std::bit_cast<std::uint32_t>(f);
    h *= 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
  }
  return static_cast<float>(h >> 40) / static_cast<float>(1u << 24) >= layout.blockChance;
}

// Exact offsets at the ends of the reach: squared lengths 1 and 24.25 without rounding.
const glm::vec2 c_ReachEnds[] = {{1, 0},    {0, 1},      {-1, 0},    {0, -1},
                                 {2, 4.5f}, {-2, 4.5f},  {2, -4.5f}, {-2, -4.5f},
                                 {4.5f, 2}, {-4.5f, -2}, {4.5f, -2}, {-4.5f, 2}};

glm::vec2 Scatter(glm::vec2 around, float half) {
  return around + glm::vec2{Random::Range(-half, half), Random::Range(-half, half)};
}

void AddNode(Layout& layout, glm::vec2 position, float goalChance) {
  layout.slots.push_back(LinkSearchSlot::Node(position, Random::value() < goalChance));
}

void Loose(Layout& layout, float goalChance) {
  const int count = Random::RangeInclusive(0, 40);
  for (int i = 0; i < count; ++i) AddNode(layout, Scatter(layout.position, 6.0f), goalChance);
}

// Nodes on a lattice around a lattice point: many exact multiples of 45 degrees and many
// equal distances.
void Lattice(Layout& layout, float goalChance) {
  const float step = std::array{0.5f, 1.0f, 1.5f, 2.0f}[Random::Range(0, 4)];
  layout.position = {static_cast<float>(Random::RangeInclusive(-50, 50)) * step,
                     static_cast<float>(Random::RangeInclusive(-50, 50)) * step};
  const float keep = Random::Range(0.3f, 1.0f);
  for (int i = -5; i <= 5; ++i) {
    for (int j = -5; j <= 5; ++j) {
      if (Random::value() >= keep) continue;
      AddNode(layout, layout.position + glm::vec2{i * step, j * step}, goalChance);
    }
  }
  Random::Shuffle(layout.slots);
}

// Crowded: nodes at the exact ends of the reach, on top of each other, and packed in between.
void Dense(Layout& layout, float goalChance) {
  const int count = Random::RangeInclusive(30, 90);
  for (int i = 0; i < count; ++i) {
    const int kind = Random::Range(0, 4);
    if (kind == 0) {
      AddNode(layout, layout.position + c_ReachEnds[Random::Range(0, 12)], goalChance);
    } else if (kind == 1 && !layout.slots.empty()) {
      const int copied = Random::Range(0, static_cast<int>(layout.slots.size()));
      AddNode(layout, layout.slots[static_cast<std::size_t>(copied)].m_Position, goalChance);
    } else {
      const glm::vec2 ring = Random::onUnitCircle() * Random::Range(0.9f, 5.0f);
      AddNode(layout, layout.position + ring, goalChance);
    }
  }
}

// A column 4 to 6 nodes wide, nodes 1 to 2 units apart, the dragged node near the top.
void Tower(Layout& layout, float goalChance) {
  const int width = Random::RangeInclusive(4, 6);
  const int rows = Random::RangeInclusive(3, 30);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < width; ++column) {
      const glm::vec2 grid{static_cast<float>(column) * 1.5f, static_cast<float>(row) * 1.3f};
      AddNode(layout, grid + Scatter({0, 0}, 0.25f), goalChance);
    }
  }
  layout.position = {Random::Range(-1.0f, 1.5f * static_cast<float>(width)),
                     static_cast<float>(rows) * 1.3f + Random::Range(-2.0f, 2.0f)};
}

struct Coverage {
  int full = 0;           // searches that reached the maximum count
  int goalRule = 0;       // searches emptied because every candidate was a goal node
  int onBoundary = 0;     // searches with a node in reach exactly on a sector boundary
  int equalDistance = 0;  // searches with two nodes in reach at exactly the same distance
  int blocked = 0;        // searches where a blocked line changed the result
};

void Measure(const Layout& layout, const LinkSearch::SightCheck& sight,
             const std::vector<int>& result, Coverage& coverage) {
  if (static_cast<int>(result.size()) == layout.maxCount && layout.maxCount > 0) ++coverage.full;
  std::vector<float> distances;
  bool boundary = false;
  for (std::size_t slot = 0; slot < layout.slots.size(); ++slot) {
    const LinkSearchSlot& s = layout.slots[slot];
    if (!s.m_Exists || static_cast<int>(slot) == layout.index) continue;
    const glm::vec2 d = s.m_Position - layout.position;
    const float q = LinkSearch::SqrLength(d);
    if (!LinkSearch::InReach(q)) continue;
    const float theta = LinkSearch::SectorAngle(d);
    boundary = boundary || std::fmod(theta, 22.5f) == 0.0f;
    distances.push_back(q);
  }
  std::sort(distances.begin(), distances.end());
  if (boundary) ++coverage.onBoundary;
  if (std::adjacent_find(distances.begin(), distances.end()) != distances.end()) {
    ++coverage.equalDistance;
  }
  std::vector<int> open;
  ReferenceLinkSearch(layout.slots, layout.index, layout.position, layout.maxCount, {}, open);
  if (open != result) ++coverage.blocked;
  // Without goal flags the rule never applies: what the search found before it.
  std::vector<LinkSearchSlot> plain = layout.slots;
  for (LinkSearchSlot& s : plain) s.m_IsGoal = false;
  std::vector<int> found;
  ReferenceLinkSearch(plain, layout.index, layout.position, layout.maxCount, sight, found);
  if (result.empty() && !found.empty()) ++coverage.goalRule;
}

std::string Describe(const Layout& layout) {
  std::ostringstream out;
  out.precision(9);
  out << "index " << layout.index << ", position (" << layout.position.x << ", "
      << layout.position.y << "), max " << layout.maxCount << ", block " << layout.blockChance
      << ", seed " << layout.sightSeed << ", slots:";
  for (const LinkSearchSlot& s : layout.slots) {
    out << (s.m_Exists ? (s.m_IsGoal ? " G(" : " (") : " empty(") << s.m_Position.x << ", "
        << s.m_Position.y << ")";
  }
  return out.str();
}

class LinkSearchEquivalence : public ::testing::Test {
 protected:
  void TearDown() override { Random::Reset(); }
};

TEST_F(LinkSearchEquivalence, LiveFindsWhatTheScanFindsOnRandomLayouts) {
  using Generator = void (*)(Layout&, float);
  const std::vector<std::pair<const char*, Generator>> generators = {
      {"loose", Loose}, {"lattice", Lattice}, {"dense", Dense}, {"tower", Tower}};
  constexpr int c_LayoutsPerGenerator = 1500;
  LinkSearch live;  // one search throughout: its kept buffers must not leak between searches
  Coverage coverage;
  int seed = 0;
  for (const auto& [name, generate] : generators) {
    for (int n = 0; n < c_LayoutsPerGenerator; ++n, ++seed) {
      Random::InitState(seed);
      Layout layout;
      layout.position = Scatter({0, 0}, 100.0f);
      // Half the layouts lean on goal nodes so the goal rule is reached.
      const float goalChance = Random::value() < 0.5f ? 0.1f : 0.7f;
      generate(layout, goalChance);
      for (LinkSearchSlot& slot : layout.slots) {
        if (Random::value() < 0.15f) slot.m_Exists = false;
      }
      const int count = static_cast<int>(layout.slots.size());
      const int who = Random::Range(0, 10);
      layout.index = who == 0 ? -1 : who == 1 ? count : Random::Range(0, std::max(count, 1));
      if (layout.index >= 0 && layout.index < count && Random::value() < 0.3f) {
        layout.slots[static_cast<std::size_t>(layout.index)].m_IsGoal = true;
      }
      layout.maxCount = Random::value() < 0.8f ? 5 : Random::RangeInclusive(0, 8);
      layout.blockChance = std::array{-1.0f, 0.0f, 0.2f, 0.5f, 0.9f}[Random::Range(0, 5)];
      layout.sightSeed = Random::NextUInt();

      using Call = std::tuple<float, float, float, float>;
      std::vector<Call> liveCalls;
      std::set<Call> referenceCalls;
      LinkSearch::SightCheck liveSight, referenceSight;
      if (layout.blockChance >= 0) {
        liveSight = [&](glm::vec2 from, glm::vec2 to) {
          liveCalls.emplace_back(from.x, from.y, to.x, to.y);
          return LineIsClear(layout, from, to);
        };
        referenceSight = [&](glm::vec2 from, glm::vec2 to) {
          referenceCalls.emplace(from.x, from.y, to.x, to.y);
          return LineIsClear(layout, from, to);
        };
      }
      std::vector<int> expected, actual;
      ReferenceLinkSearch(layout.slots, layout.index, layout.position, layout.maxCount,
                          referenceSight, expected);
      live.Find(layout.slots, layout.index, layout.position, layout.maxCount, liveSight, actual);
      ASSERT_EQ(actual, expected) << name << " layout " << n << ": " << Describe(layout);
      // The live search tests no line the scan would not, and each node at most once (nodes
      // on the same spot share a line).
      std::set<Call> seen;
      for (const Call& call : liveCalls) {
        ASSERT_TRUE(referenceCalls.contains(call)) << name << " layout " << n;
        seen.insert(call);
      }
      std::multiset<std::pair<float, float>> spots;
      for (const LinkSearchSlot& s : layout.slots) spots.emplace(s.m_Position.x, s.m_Position.y);
      for (const Call& call : seen) {
        const auto count = std::count(liveCalls.begin(), liveCalls.end(), call);
        ASSERT_LE(count, static_cast<long>(spots.count({std::get<2>(call), std::get<3>(call)})))
            << name << " layout " << n << ": a line tested twice";
      }
      Measure(layout,
              layout.blockChance >= 0 ? LinkSearch::SightCheck([&](glm::vec2 from, glm::vec2 to) {
                return LineIsClear(layout, from, to);
              })
                                      : LinkSearch::SightCheck(),
              actual, coverage);
    }
  }
  // The layouts must reach the cases that make the search hard, or the comparison proves little.
  EXPECT_GT(coverage.full, 500) << "searches filling all five";
  EXPECT_GT(coverage.goalRule, 100) << "searches emptied by the goal rule";
  EXPECT_GT(coverage.onBoundary, 500) << "searches with a node on a sector boundary";
  EXPECT_GT(coverage.equalDistance, 500) << "searches with equal distances";
  EXPECT_GT(coverage.blocked, 500) << "searches changed by blocked lines";
}

}  // namespace
}  // namespace structuretest
