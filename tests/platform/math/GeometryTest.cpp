/*
 * Checks the polygon helpers: signed area, outline cleaning, the test for simple rings, convex
 * hull, triangulation and splitting into convex pieces. Small tables and generated outlines supply
 * the input, and ExpectValidPieces judges each non-empty split by its properties instead of by an
 * exact list of pieces. Splits of table and star outlines are measured against the cleaned
 * outline, and the split of a self-crossing outline against its hull. Bad input must be reported
 * through the log, which those tests read with a LogCapture created before the call.
 */
#include "platform/math/Geometry.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace platform {
namespace {

using Outline = std::vector<glm::vec2>;

// Takes the outline by value, so the caller's copy keeps its order. Reversing the order flips the
// winding and with it the sign of the area.
Outline Reversed(Outline points) {
  std::reverse(points.begin(), points.end());
  return points;
}

// Points run counter-clockwise from the positive x axis. The loop stops before count, so the first
// point is not repeated at the end.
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
  // Unsigned arithmetic wraps modulo 2^32, so a seed gives the same star on every run and
  // platform.
  std::uint32_t state = seed * 2654435761u + 1u;
  for (int i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;
    // The shift leaves 24 bits, which a float holds exactly. Dividing by 2^24 gives a fraction
    // from 0 up to but not including 1, so the radius runs from 0.3 to about 2. It stays above
    // zero while the angle only grows, which is why the edges cannot cross.
    const float radius = 0.3f + 1.7f * static_cast<float>(state >> 8) / 16777216.0f;
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return points;
}

// Works only for a convex, counter-clockwise piece: the point must lie to the left of each edge.
// For the edge (0,0) to (2,0) and the point (1,1) the cross product is 2 * 1 - 0 * 1 = 2, so it
// passes. A point on an edge gives 0 and counts as outside, so pieces that merely share an edge do
// not count as overlapping.
bool StrictlyInside(const Outline& piece, glm::vec2 p) {
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const glm::vec2 a = piece[i];
    // The modulo joins the last point back to the first and closes the ring.
    const glm::vec2 b = piece[(i + 1) % piece.size()];
    if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) <= 1e-6f) return false;
  }
  return true;
}

// The mean of the corners, not the centre of area. For a convex piece with area it still falls
// inside, which is all the overlap check needs. The piece must not be empty, as the sum is divided
// by its size.
glm::vec2 Centroid(const Outline& piece) {
  glm::vec2 sum(0.0f);
  for (glm::vec2 p : piece) sum += p;
  return sum / static_cast<float>(piece.size());
}

// Compares exactly, without a tolerance: pieces must reuse the outline's own points and may not
// recompute them.
bool IsOutlinePoint(const Outline& outline, glm::vec2 p) {
  for (glm::vec2 q : outline) {
    if (q == p) return true;
  }
  return false;
}

/// Every property a physics shape needs: convex, counter-clockwise, small, made of outline
/// points, covering the outline's area once.
void ExpectValidPieces(const Outline& outline, const std::vector<Outline>& pieces,
                       int maxVertices) {
  // A fatal failure leaves only this helper; the calling test carries on.
  ASSERT_FALSE(pieces.empty()) << "an outline with area must give pieces";
  float covered = 0.0f;
  for (const Outline& piece : pieces) {
    EXPECT_GE(piece.size(), 3u);
    EXPECT_LE(piece.size(), static_cast<std::size_t>(maxVertices)) << "piece too large";
    EXPECT_TRUE(Geometry::IsConvexCcw(piece)) << "piece not convex counter-clockwise";
    for (glm::vec2 p : piece) EXPECT_TRUE(IsOutlinePoint(outline, p)) << "invented a point";
    // The sum is signed, so a clockwise piece would reduce the total instead of adding to it.
    covered += Geometry::SignedArea(piece);
  }
  // The absolute value lets the outline be given in either winding.
  const float area = std::fabs(Geometry::SignedArea(outline));
  EXPECT_NEAR(covered, area, 1e-4f * area) << "pieces must cover the outline's area exactly once";
  // The area sum alone could miss a gap that is balanced by an overlap, so each piece's centre is
  // also tested against the others. Both orders of a pair are needed: a small piece's centre may
  // lie in a large one while the large one's centre lies outside the small one.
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

// The expected ring is counter-clockwise, and the point it starts from does not matter.
struct CleanCase {
  std::string name;
  Outline input;
  Outline expected;
};

TEST(GeometryTest, CleanOutlineDropsRepeatsStraightRunsSpikesAndNonFinitePoints) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // In the spike case, dropping the tip (3,0) leaves (1,0) twice in a row, so the repeat has to go
  // as well. A point 0.00001 away from its neighbour already counts as a repeat. When all points
  // coincide, one point remains and the result is not empty.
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
    // Equal sizes keep the indexing below in range and, as no expected ring is empty, the modulo
    // away from zero.
    ASSERT_EQ(clean.size(), c.expected.size());
    // Same ring, possibly starting elsewhere.
    std::size_t start = 0;
    while (start < clean.size() && clean[start] != c.expected[0]) ++start;
    ASSERT_LT(start, clean.size()) << "expected first point missing";
    // Walks the cleaned ring from the matching point and wraps at its end, so the order is checked
    // as well as the set of points.
    for (std::size_t i = 0; i < clean.size(); ++i) {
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
  // The bow tie's edges cross at (0.5, 0.5). In the touching case the corner (2,0) lies on the
  // edge from (0,0) to (4,0), and the figure eight visits (1,1) twice. Contact without a crossing
  // is enough to reject an outline.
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
  // Only the corners of the 2 by 2 square may remain, which gives the area of 4 checked below.
  const Outline points = {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}, {1, 0}};
  const Outline hull = Geometry::ConvexHull(points);
  EXPECT_EQ(hull.size(), 4u) << "inner (1,1), collinear (1,0) and the repeat must go";
  EXPECT_TRUE(Geometry::IsConvexCcw(hull));
  EXPECT_FLOAT_EQ(Geometry::SignedArea(hull), 4.0f);
  // A result with fewer than three points is how a missing hull shows.
  EXPECT_LT(Geometry::ConvexHull(Outline{{0, 0}, {1, 1}, {2, 2}}).size(), 3u)
      << "collinear points have no hull";
}

TEST(GeometryTest, TriangulateCoversAConcaveOutline) {
  // A base of 5 by 1 with three teeth of 1 by 2, so the area is 5 + 6 = 11. Its 12 points must
  // give 10 triangles.
  const Outline comb = {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                        {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  const auto triangles = Geometry::Triangulate(comb);
  EXPECT_EQ(triangles.size(), comb.size() - 2) << "a simple n-gon has n - 2 triangles";
  float area = 0.0f;
  for (const auto& t : triangles) {
    // Triangles hold indices into the outline that was passed in, not coordinates.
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
  // For the concave shapes the bound is one more than the number of inward corners: the L has 1
  // and may give 2 pieces, the U has 2 and may give 3, the comb has 4 and may give 5. The 20-gon
  // needs at least 3 pieces, since two cuts add four corners and 24 = 3 * 8, so its bound of 4
  // leaves one to spare.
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
    // Measuring against the cleaned ring is stricter than using the raw one: a piece that still
    // holds the arrow's collinear point (1,0) fails.
    ExpectValidPieces(Geometry::CleanOutline(c.outline), pieces, 8);
    EXPECT_LE(pieces.size(), c.maxPieces) << "diagonals that keep pieces convex must be merged";
  }
}

TEST(GeometryTest, DecomposeConvexHoldsForManyRandomStars) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(testing::Message() << "star seed " << seed);
    // Gives 5 to 34 points: seed 30 has 5 and seed 29 has 34.
    const Outline star = Star(seed, 5 + static_cast<int>(seed % 30));
    // A limit of 3 leaves no room to merge triangles, while 4 and 8 allow merging up to that many
    // corners.
    for (int maxVertices : {3, 4, 8}) {
      const auto pieces = Geometry::DecomposeConvex(star, maxVertices, "star");
      ExpectValidPieces(Geometry::CleanOutline(star), pieces, maxVertices);
    }
  }
}

TEST(GeometryTest, SelfCrossingOutlineIsLoggedAndReplacedByItsHull) {
  LogCapture log;
  // The two lobes wind in opposite directions, so the signed area is 0. The outline must still
  // come back as its hull, a square of area 4, and not be dropped as flat.
  const Outline bowTie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  const auto pieces = Geometry::DecomposeConvex(bowTie, 8, "levels/a.json: m_Points");
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "levels/a.json: m_Points"))
      << "the error must name where the outline came from";
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "crosses itself"));
  ExpectValidPieces(Geometry::ConvexHull(bowTie), pieces, 8);
}

TEST(GeometryTest, OutlineWithoutAreaIsLoggedAndGivesNoPieces) {
  // Covers no points, too few points, a straight line, a single repeated point, and a sliver whose
  // last two points are only 0.00001 apart.
  const std::vector<Outline> flat = {
      {},
      {{0, 0}, {1, 0}},
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
      {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {1, 0.00001f}},
  };
  for (const Outline& outline : flat) {
    // A fresh capture for each outline, so a message from an earlier one cannot satisfy the check.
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
  // Passing 3 shows the raised limit is really applied: the square may come back only as
  // triangles.
  ExpectValidPieces(square, pieces, 3);
}

}  // namespace
}  // namespace platform
