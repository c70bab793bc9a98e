/*
 * Exercises the polygon routines that turn raw outlines into clean rings, hulls, triangles, convex
 * pieces, loops and simplified outlines. Small hand-made shapes are checked against known results,
 * while generated ones are judged by properties such as covered area, winding and convexity,
 * because many different splits are valid. The first half draws its stars from a private
 * generator; the second half draws from the engine's shared Random, so each of those tests must
 * seed it before building an outline. Both halves reopen the same unnamed namespace, which is how
 * the later tests can use the helpers defined earlier.
 */
#include "platform/math/Geometry.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include "platform/math/Random.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace platform {
namespace {

using Outline = std::vector<glm::vec2>;

Outline Reversed(Outline points) {
  std::reverse(points.begin(), points.end());
  return points;
}

// Points run counter-clockwise from (radius, 0): a count of 4 and radius 1 give roughly (1,0),
// (0,1), (-1,0), (0,-1).
Outline RegularPolygon(int count, float radius) {
  Outline points;
  for (int i = 0; i < count; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return points;
}

/// A star-shaped outline with radii drawn from a small fixed generator: concave, never crossing.
Outline Star(std::uint32_t seed, int count) {
  Outline points;
  // Unsigned arithmetic wraps in a defined way, so a seed gives the same sequence on every
  // platform, independent of the engine's Random.
  std::uint32_t state = seed * 2654435761u + 1u;
  for (int i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly and become a fraction from 0 to just under 1, so radii
    // run from 0.3 to about 2. A shifted state of 8388608 is one half and gives 0.3 + 0.85 = 1.15.
    const float radius = 0.3f + 1.7f * static_cast<float>(state >> 8) / 16777216.0f;
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return points;
}

// Works only for a convex, counter-clockwise piece, where an inner point lies to the left of each
// edge. Points on the border count as outside, so pieces that merely share an edge are not
// reported as overlapping.
bool StrictlyInside(const Outline& piece, glm::vec2 p) {
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const glm::vec2 a = piece[i];
    const glm::vec2 b = piece[(i + 1) % piece.size()];
    // The cross product is positive on the left of the edge: for (0,0) to (1,0) and the point
    // (0.5, 0.5) it is 0.5. The small margin absorbs rounding for points on the edge itself.
    if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) <= 1e-6f) return false;
  }
  return true;
}

// Averages the corners, which for a convex piece gives a point inside it. The piece must not be
// empty, as the sum is divided by its size.
glm::vec2 Centroid(const Outline& piece) {
  glm::vec2 sum(0.0f);
  for (glm::vec2 p : piece) sum += p;
  return sum / static_cast<float>(piece.size());
}

bool IsOutlinePoint(const Outline& outline, glm::vec2 p) {
  for (glm::vec2 q : outline) {
    // Compared exactly and without a tolerance, because pieces must reuse the outline's points and
    // a recomputed position would differ.
    if (q == p) return true;
  }
  return false;
}

/// Every property a physics shape needs: convex, counter-clockwise, small, made of outline
/// points, covering the outline's area once.
void ExpectValidPieces(const Outline& outline, const std::vector<Outline>& pieces,
                       int maxVertices) {
  // A failed ASSERT leaves only this helper; the calling test carries on with its next statement
  // or case.
  ASSERT_FALSE(pieces.empty()) << "an outline with area must give pieces";
  float covered = 0.0f;
  for (const Outline& piece : pieces) {
    EXPECT_GE(piece.size(), 3u);
    EXPECT_LE(piece.size(), static_cast<std::size_t>(maxVertices)) << "piece too large";
    EXPECT_TRUE(Geometry::IsConvexCcw(piece)) << "piece not convex counter-clockwise";
    for (glm::vec2 p : piece) EXPECT_TRUE(IsOutlinePoint(outline, p)) << "invented a point";
    // Signed areas are added, so a clockwise piece would lower the sum instead of counting as
    // coverage.
    covered += Geometry::SignedArea(piece);
  }
  const float area = std::fabs(Geometry::SignedArea(outline));
  EXPECT_NEAR(covered, area, 1e-4f * area) << "pieces must cover the outline's area exactly once";
  // The area sum alone could hide an overlap that makes up for a gap, so no piece may hold
  // another's centre either.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    for (std::size_t j = 0; j < pieces.size(); ++j) {
      if (i != j) {
        EXPECT_FALSE(StrictlyInside(pieces[j], Centroid(pieces[i])))
            << "piece " << i << " overlaps piece " << j;
      }
    }
  }
}

TEST(GeometryTest, SignedAreaFollowsWinding) {
  const Outline square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  EXPECT_FLOAT_EQ(Geometry::SignedArea(square), 4.0f);
  EXPECT_FLOAT_EQ(Geometry::SignedArea(Reversed(square)), -4.0f);
  EXPECT_FLOAT_EQ(Geometry::SignedArea(Outline{{0, 0}, {1, 1}}), 0.0f) << "two points have no area";
}

struct CleanCase {
  std::string name;
  Outline input;
  Outline expected;
};

TEST(GeometryTest, CleanOutlineDropsRepeatsStraightRunsSpikesAndNonFinitePoints) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Each row carries one kind of defect and most must end as the same triangle. The near repeat is
  // 0.00001 away and counts as the same point; the spike to (3,0) disappears together with its way
  // back; a ring of identical points shrinks to one point rather than to none.
  const std::vector<CleanCase> cases = {
      {"already clean", {{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {1, 0}, {0, 1}}},
      {"clockwise is reversed", {{0, 1}, {1, 0}, {0, 0}}, {{0, 0}, {1, 0}, {0, 1}}},
      {"repeat", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}, {{0, 0}, {1, 0}, {0, 1}}},
      {"near repeat", {{0, 0}, {1, 0}, {1.00001f, 0}, {0, 1}}, {{0, 0}, {1, 0}, {0, 1}}},
      {"closing repeat", {{0, 0}, {1, 0}, {0, 1}, {0, 0}}, {{0, 0}, {1, 0}, {0, 1}}},
      {"straight run", {{0, 0}, {0.5f, 0}, {1, 0}, {0, 1}}, {{0, 0}, {1, 0}, {0, 1}}},
      {"spike out and back", {{0, 0}, {1, 0}, {3, 0}, {1, 0}, {0, 1}}, {{0, 0}, {1, 0}, {0, 1}}},
      {"non-finite", {{0, 0}, {nan, 1}, {1, 0}, {inf, 0}, {0, 1}}, {{0, 0}, {1, 0}, {0, 1}}},
      {"all one point", {{1, 1}, {1, 1}, {1, 1}}, {{1, 1}}},
  };
  for (const CleanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outline clean = Geometry::CleanOutline(c.input);
    // Stops the test on a size mismatch, since the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(clean.size(), c.expected.size());
    // Same ring, possibly starting elsewhere.
    std::size_t start = 0;
    while (start < clean.size() && clean[start] != c.expected[0]) ++start;
    ASSERT_LT(start, clean.size()) << "expected first point missing";
    for (std::size_t i = 0; i < clean.size(); ++i) {
      // The index wraps round the ring. If the result starts at (1,0) and the expected first point
      // sits at index 2, then i = 1 reads index (2 + 1) % 3 = 0.
      EXPECT_EQ(clean[(start + i) % clean.size()], c.expected[i]) << "at " << i;
    }
  }
}

struct SimpleCase {
  std::string name;
  Outline outline;
  bool simple;
};

TEST(GeometryTest, IsSimpleRejectsCrossingAndTouchingEdges) {
  // Touching is enough to fail, not just crossing: in the fourth row (2,0) lies on the edge from
  // (0,0) to (4,0), and in the last row (1,1) is visited twice.
  const std::vector<SimpleCase> cases = {
      {"triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
      {"concave L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, true},
      {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false},
      {"vertex touching an edge", {{0, 0}, {4, 0}, {4, 2}, {2, 0}, {0, 2}}, false},
      {"figure eight through a shared point",
       {{0, 0}, {1, 1}, {2, 0}, {2, 2}, {1, 1}, {0, 2}},
       false},
  };
  for (const SimpleCase& c : cases) {
    EXPECT_EQ(Geometry::IsSimple(c.outline), c.simple) << c.name;
  }
}

TEST(GeometryTest, ConvexHullIsCounterClockwiseWithoutInnerOrCollinearPoints) {
  const Outline points = {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}, {1, 0}};
  const Outline hull = Geometry::ConvexHull(points);
  EXPECT_EQ(hull.size(), 4u) << "inner (1,1), collinear (1,0) and the repeat must go";
  EXPECT_TRUE(Geometry::IsConvexCcw(hull));
  EXPECT_FLOAT_EQ(Geometry::SignedArea(hull), 4.0f);
  EXPECT_LT(Geometry::ConvexHull(Outline{{0, 0}, {1, 1}, {2, 2}}).size(), 3u)
      << "collinear points have no hull";
}

TEST(GeometryTest, TriangulateCoversAConcaveOutline) {
  // A base of 5 by 1 with three teeth of 1 by 2, so the area is 5 + 6 = 11 and the 12 points must
  // give 10 triangles.
  const Outline comb = {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                        {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  const auto triangles = Geometry::Triangulate(comb);
  EXPECT_EQ(triangles.size(), comb.size() - 2) << "a simple n-gon has n - 2 triangles";
  float area = 0.0f;
  for (const auto& t : triangles) {
    const Outline triangle = {comb[t[0]], comb[t[1]], comb[t[2]]};
    EXPECT_GT(Geometry::SignedArea(triangle), 0.0f) << "each triangle counter-clockwise";
    area += Geometry::SignedArea(triangle);
  }
  EXPECT_FLOAT_EQ(area, Geometry::SignedArea(comb));
}

struct DecomposeCase {
  std::string name;
  Outline outline;
  std::size_t maxPieces;  // what Hertel-Mehlhorn merging must get down to
};

TEST(GeometryTest, DecomposeConvexGivesSmallConvexPiecesCoveringTheOutline) {
  // The piece counts are upper limits. For the 20-gon, k pieces share k - 1 diagonals and have 20
  // + 2(k - 1) corners in all; with at most 8 each that needs at least 3 pieces, so 4 leaves some
  // room.
  const std::vector<DecomposeCase> cases = {
      {"square stays whole", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {"convex octagon stays whole", RegularPolygon(8, 1.0f), 1},
      {"convex 20-gon splits by vertex count", RegularPolygon(20, 1.0f), 4},
      {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
      {"clockwise L shape", Reversed({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}), 2},
      {"U shape", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 3},
      {"comb",
       {{0, 0},
        {5, 0},
        {5, 3},
        {4, 3},
        {4, 1},
        {3, 1},
        {3, 3},
        {2, 3},
        {2, 1},
        {1, 1},
        {1, 3},
        {0, 3}},
       5},
      {"arrow with collinear points",
       {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {1, 3}, {-1, 1}, {0, 1}},
       3},
  };
  for (const DecomposeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto pieces = Geometry::DecomposeConvex(c.outline, 8, c.name);
    // Compared with the cleaned outline, so a piece that used a dropped point, such as the
    // collinear (1,0) of the arrow, would fail.
    ExpectValidPieces(Geometry::CleanOutline(c.outline), pieces, 8);
    EXPECT_LE(pieces.size(), c.maxPieces) << "diagonals that keep pieces convex must be merged";
  }
}

TEST(GeometryTest, DecomposeConvexHoldsForManyRandomStars) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(testing::Message() << "star seed " << seed);
    // Sizes run from 5 points (seeds 30 and 60) to 34 (seeds 29 and 59).
    const Outline star = Star(seed, 5 + static_cast<int>(seed % 30));
    // A limit of 3 permits only triangles, while 4 and 8 let neighbouring pieces merge up to the
    // limit.
    for (int maxVertices : {3, 4, 8}) {
      const auto pieces = Geometry::DecomposeConvex(star, maxVertices, "star");
      ExpectValidPieces(Geometry::CleanOutline(star), pieces, maxVertices);
    }
  }
}

TEST(GeometryTest, SelfCrossingOutlineIsLoggedAndReplacedByItsHull) {
  LogCapture log;
  const Outline bowTie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  const auto pieces = Geometry::DecomposeConvex(bowTie, 8, "levels/a.json: m_Points");
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "levels/a.json: m_Points"))
      << "the error must name where the outline came from";
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "crosses itself"));
  // The fallback covers more than the shape drawn: the hull is the full 2 by 2 square with area 4,
  // while the two lobes together have only 2.
  ExpectValidPieces(Geometry::ConvexHull(bowTie), pieces, 8);
}

TEST(GeometryTest, OutlineWithoutAreaIsLoggedAndGivesNoPieces) {
  // Covers no points, too few, collinear and identical ones, and a triangle whose last two points
  // are 0.00001 apart and so count as a repeat.
  const std::vector<Outline> flat = {
      {},
      {{0, 0}, {1, 0}},
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
      {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {1, 0.00001f}},
  };
  for (const Outline& outline : flat) {
    // A fresh capture per outline, so that each one has to log its own error.
    LogCapture log;
    EXPECT_TRUE(Geometry::DecomposeConvex(outline, 8, "flat").empty());
    EXPECT_TRUE(log.Contains(LogLevel::ERROR, "has no area")) << outline.size() << " points";
  }
}

TEST(GeometryTest, TooSmallVertexLimitIsLoggedAndRaisedToTriangles) {
  LogCapture log;
  const Outline square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const auto pieces = Geometry::DecomposeConvex(square, 2, "limit");
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "at least 3"));
  // With the limit raised from 2 to 3, the square can only come back as triangles.
  ExpectValidPieces(square, pieces, 3);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

/// Noisy outlines drawn from the engine's generator, seeded per case.
float Draw(float low, float high) {
  // Advances the engine's shared generator, so the number and order of draws in a builder decide
  // the shape a seed gives. An extra draw changes everything after it.
  return Random::Range(low, high);
}

/// A star around `centre` whose radii wander in [low, high]: simple, concave, counter-clockwise.
Outline NoisyStar(glm::vec2 centre, int count, float low, float high) {
  Outline points;
  for (int i = 0; i < count; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    points.push_back(centre + Draw(low, high) * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

/// A noisy terrain block: a flat bottom and a wandering top, like a generated floor.
Outline NoisyBlock(int topPoints) {
  const float width = Draw(4.0f, 20.0f);
  Outline points = {{0, 0}, {width, 0}};
  for (int i = 0; i <= topPoints; ++i) {
    // Runs from the right end back to 0, which closes the block counter-clockwise after its bottom
    // edge. At least one top point is needed, as the count is the divisor.
    const float x = width * (1.0f - static_cast<float>(i) / static_cast<float>(topPoints));
    points.push_back({x, Draw(1.0f, 3.0f)});
  }
  return points;
}

/// A block whose top dips in notches that touch its bottom edge: at a point inside the edge, or
/// at a vertex of it when `onVertex`. Each notch pinches the block into two lobes.
Outline NotchedBlock(int notches, bool onVertex) {
  // Notches sit near 4, 8, 12 and so on, moved by at most 1, so neighbours stay at least 2 apart
  // and 3 away from the ends. Three notches give a width of 16.
  const float width = 4.0f * static_cast<float>(notches + 1);
  Outline points = {{0, 0}};
  std::vector<float> notchX;
  for (int k = 1; k <= notches; ++k) notchX.push_back(4.0f * static_cast<float>(k) + Draw(-1.0f, 1.0f));
  if (onVertex) {
    // Uses the very same x values as the notch tips, so each tip meets this vertex exactly.
    for (float x : notchX) points.push_back({x, 0});
  }
  points.push_back({width, 0});
  // Walks the top from right to left, one lobe per turn. Notch k is stored at index k - 1, so with
  // 3 notches the first lobe runs from x = 16 to notchX[2] and the last from notchX[0] to 0.
  for (int k = notches; k >= 0; --k) {
    const float from = k == notches ? width : notchX[static_cast<std::size_t>(k)];
    const float to = k == 0 ? 0.0f : notchX[static_cast<std::size_t>(k - 1)];
    for (int i = 0; i <= 4; ++i) {
      // Gives 0.1, 0.3, 0.5, 0.7 and 0.9, which keeps the top points off the x of the notches at
      // either end of the lobe.
      const float t = (static_cast<float>(i) + 0.5f) / 5.0f;
      points.push_back({from + (to - from) * t, Draw(1.5f, 3.0f)});
    }
    if (k > 0) points.push_back({to, 0});  // the notch's tip on the bottom edge
  }
  return points;
}

/// A square whose outline, back at a point of its left edge, runs round a hole hanging there:
/// the walk touches itself once and encloses the hole.
Outline SquareWithHangingHole(int holePoints) {
  const glm::vec2 touch{0.0f, 3.0f};
  Outline points = {touch, {0, 0}, {6, 0}, {6, 6}, {0, 6}, touch};
  for (int k = 1; k < holePoints; ++k) {
    // Starts at k = 1 because the walk is already at the touching point, and goes clockwise so
    // that the hole's area is taken off the square's. Radii of at most 2.5 around (3,3) keep it
    // inside the sides, which are 3 away.
    const float angle = 3.14159265f - 6.2831853f * static_cast<float>(k) / static_cast<float>(holePoints);
    points.push_back(glm::vec2(3, 3) + Draw(1.0f, 2.5f) * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

// The indices refer to the triangulation's own point list, not to the outline passed in. Triangles
// with zero area are accepted here, unlike in the comb test.
float TriangleArea(const Geometry::Triangulation& t) {
  float area = 0.0f;
  for (const auto& tri : t.triangles) {
    const Outline triangle = {t.points[tri[0]], t.points[tri[1]], t.points[tri[2]]};
    EXPECT_GE(Geometry::SignedArea(triangle), 0.0f) << "triangles are counter-clockwise";
    area += Geometry::SignedArea(triangle);
  }
  return area;
}

struct NoisyCase {
  const char* name;
  // A function rather than a finished outline, so the points are drawn after the seed is set and
  // not when the table is built.
  Outline (*make)();
  bool simple;
};

TEST(GeometryTriangulationTest, TrianglesCoverNoisyOutlinesExactlyEvenWhenTheyTouchThemselves) {
  const NoisyCase cases[] = {
      {"star of 40", [] { return NoisyStar({0, 0}, 40, 0.4f, 2.0f); }, true},
      {"star of 700", [] { return NoisyStar({3, -2}, 700, 5.0f, 6.0f); }, true},
      {"clockwise star", [] { return Reversed(NoisyStar({0, 0}, 60, 0.5f, 2.0f)); }, true},
      {"terrain block", [] { return NoisyBlock(60); }, true},
      {"notches touching an edge", [] { return NotchedBlock(3, false); }, false},
      {"notches touching a vertex", [] { return NotchedBlock(2, true); }, false},
      {"clockwise notches", [] { return Reversed(NotchedBlock(2, false)); }, false},
      {"a hole hanging from the edge", [] { return SquareWithHangingHole(12); }, false},
  };
  for (const NoisyCase& c : cases) {
    for (int seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(testing::Message() << c.name << ", seed " << seed);
      // Must come before make(), otherwise a failing seed could not be reproduced on its own.
      Random::InitState(seed);
      const Outline outline = c.make();
      const Geometry::Triangulation t = Geometry::TriangulateOutline(outline);
      EXPECT_EQ(t.simple, c.simple);
      // Clockwise outlines have a negative area, hence the absolute value. For the hanging hole
      // the signed area already leaves the hole out, so triangles that filled it would fail the
      // comparison.
      const float area = std::fabs(Geometry::SignedArea(outline));
      EXPECT_NEAR(TriangleArea(t), area, 2e-4f * area);
    }
  }
}

TEST(GeometryTriangulationTest, CrossingOutlinesFailSoftWithEveryLobeFilled) {
  struct Case {
    const char* name;
    Outline outline;
    float area;  // the lobes' area, each once
  };
  // The areas are written out because a bow tie's signed area is -1 + 1 = 0 and could not serve as
  // the expected value. The two squares meet only at (2,2) and give 4 + 4 = 8.
  const Case cases[] = {
      {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 2.0f},
      {"two squares through a shared corner", {{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {0, 2}}, 8.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Geometry::Triangulation t = Geometry::TriangulateOutline(c.outline);
    EXPECT_FALSE(t.simple);
    EXPECT_NEAR(TriangleArea(t), c.area, 1e-4f);
  }
}

// Random tangles have no known area to compare with, so only valid indices, winding and a finite
// total are required.
TEST(GeometryTriangulationTest, TangledScribblesEndWithValidTriangles) {
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Random::InitState(seed);
    Outline scribble;
    for (int i = 0; i < 120; ++i) scribble.push_back({Draw(-5, 5), Draw(-5, 5)});
    const Geometry::Triangulation t = Geometry::TriangulateOutline(scribble);
    for (const auto& tri : t.triangles) {
      for (int index : tri) {
        // These must be ASSERTs: they end the test before TriangleArea would read outside the
        // point list.
        ASSERT_GE(index, 0);
        ASSERT_LT(static_cast<std::size_t>(index), t.points.size());
      }
    }
    EXPECT_TRUE(std::isfinite(TriangleArea(t)));
  }
}

TEST(GeometryTriangulationTest, SplitIntoLoopsCutsAtEveryMeetingPoint) {
  struct Case {
    const char* name;
    Outline outline;
    std::vector<float> loopAreas;  // signed, in walk order
  };
  // In the second row (2,0) cuts the bottom edge, leaving two triangles with base 2 and height 4,
  // so 4 each. The bow tie splits at (1,1) into a clockwise lobe of -1 and a counter-clockwise one
  // of 1.
  const Case cases[] = {
      {"simple square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {1.0f}},
      {"vertex on an edge", {{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}, {4.0f, 4.0f}},
      {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, {-1.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto loops = Geometry::SplitIntoLoops(c.outline);
    ASSERT_EQ(loops.size(), c.loopAreas.size());
    std::vector<float> areas;
    for (const Outline& loop : loops) {
      EXPECT_TRUE(Geometry::IsSimple(Geometry::CleanOutline(loop)));
      areas.push_back(Geometry::SignedArea(loop));
    }
    // Both lists are sorted before the comparison, so the order in which the loops come back is
    // not tested.
    std::sort(areas.begin(), areas.end());
    std::vector<float> expected = c.loopAreas;
    std::sort(expected.begin(), expected.end());
    for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], expected[i], 1e-5f);
  }
}

TEST(GeometrySimplifyTest, DropsOnlyPointsThatMoveTheOutlineLessThanTheTolerance) {
  struct Case {
    const char* name;
    Outline outline;
    float tolerance;
    std::size_t kept;
  };
  // With a tolerance of 0.01 a bump of 0.005 goes and one of 0.05 stays. A tolerance of 10 would
  // remove every point, so that row shows the floor of three, and a tolerance of 0 keeps even the
  // collinear (1,0).
  const Case cases[] = {
      {"a run of collinear points", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {0, 1}}, 0.01f, 4},
      {"a bump below the tolerance", {{0, 0}, {1, 0.005f}, {2, 0}, {2, 1}, {0, 1}}, 0.01f, 4},
      {"a bump above it", {{0, 0}, {1, 0.05f}, {2, 0}, {2, 1}, {0, 1}}, 0.01f, 5},
      {"never below three points", {{0, 0}, {1, 0.001f}, {2, 0}, {1, 0.002f}}, 10.0f, 3},
      {"no tolerance keeps everything", {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, 0.0f, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Geometry::SimplifyOutline(c.outline, c.tolerance).size(), c.kept);
  }
}

TEST(GeometrySimplifyTest, ASimplifiedTessellationStaysWithinTheToleranceOfIt) {
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Random::InitState(seed);
    // The radii vary by up to 0.05, more than the tolerance of 0.02, so simplifying has both
    // points to drop and points it must keep.
    const Outline outline = NoisyStar({0, 0}, 400, 2.0f, 2.05f);
    const float tolerance = 0.02f;
    const Outline simple = Geometry::SimplifyOutline(outline, tolerance);
    EXPECT_LT(simple.size(), outline.size());
    EXPECT_TRUE(Geometry::IsSimple(simple));
    const float area = Geometry::SignedArea(outline);
    EXPECT_NEAR(Geometry::SignedArea(simple), area, 0.02f * area);
    // Every dropped point lies near the simplified outline.
    for (glm::vec2 p : outline) {
      float nearest = std::numeric_limits<float>::infinity();
      for (std::size_t i = 0; i < simple.size(); ++i) {
        const glm::vec2 a = simple[i], b = simple[(i + 1) % simple.size()];
        // The clamp measures to the edge and not to the endless line through it. For a = (0,0), b
        // = (2,0) and p = (3,1) the raw value 1.5 becomes 1, so the distance is taken from (2,0).
        const float t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::length(p - (a + t * (b - a))));
      }
      // Allows twice the tolerance, 0.04, as the distance from a dropped point to the final
      // outline.
      EXPECT_LT(nearest, 2.0f * tolerance);
    }
  }
}

}  // namespace
}  // namespace platform
