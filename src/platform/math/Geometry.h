/// @file Planar polygon helpers: outline cleaning and simplification, orientation,
/// self-intersection, convex hull, ear-clipping triangulation (also of outlines that touch or
/// cross themselves) and convex decomposition (for physics shapes of few vertices).
#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <span>
#include <string_view>
#include <vector>

/// Polygon helpers. Outlines are closed (the last point joins the first) and may be given in
/// either winding; every result is counter-clockwise.
namespace platform::Geometry {

/// Points closer than this are one point when cleaning outlines (world units).
inline constexpr float c_DefaultWeldTolerance = 1e-4f;

/// Signed area: positive for counter-clockwise outlines.
float SignedArea(std::span<const glm::vec2> outline);

/// z of the cross product of (b - a) and (c - b): positive when a, b, c turn left.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c);

/// Convex (collinear runs allowed) in counter-clockwise order.
bool IsConvexCcw(std::span<const glm::vec2> outline);

/// True when no two edges meet except neighbours at their shared point. Expects a cleaned
/// outline (no repeated points, no zero-length edges).
bool IsSimple(std::span<const glm::vec2> outline);

/// Drops non-finite points, repeated points (closer than `tolerance`, the wrap-around included),
/// points within `tolerance` of the line through their neighbours and out-and-back spikes, then
/// orders the rest counter-clockwise. Fewer than 3 points back means the outline has no area.
std::vector<glm::vec2> CleanOutline(std::span<const glm::vec2> outline,
                                    float tolerance = c_DefaultWeldTolerance);

/// Counter-clockwise hull without collinear points (Andrew's monotone chain); fewer than 3
/// points back when all input points are collinear.
std::vector<glm::vec2> ConvexHull(std::span<const glm::vec2> points);

/// Drops points whose removal moves the closed outline by less than `tolerance` (the distance
/// from the point to the segment joining its neighbours), the least important first, keeping at
/// least 3. A simple outline is never made to cross itself: it comes back unchanged instead.
std::vector<glm::vec2> SimplifyOutline(std::span<const glm::vec2> outline, float tolerance);

/// Ear clipping of a cleaned, simple, counter-clockwise outline: triangles as index triples into
/// it, each counter-clockwise. Collinear leftovers are dropped without a triangle; a rest with no
/// ear (numerical trouble) is left unfilled. Points that coincide with an ear's corners do not
/// block it, so a ring joined to its holes by zero-width bridges is filled too.
std::vector<std::array<int, 3>> Triangulate(std::span<const glm::vec2> ccwOutline);

/// A closed outline cut into simple loops where it touches or crosses itself: every meeting
/// point becomes a vertex of both edges, and the walk is split at each vertex it visits twice.
/// Loops keep the direction they were walked in; loops of fewer than 3 points are dropped.
std::vector<std::vector<glm::vec2>> SplitIntoLoops(std::span<const glm::vec2> outline,
                                                   float tolerance = c_DefaultWeldTolerance);

/// The triangles of any closed outline, for fills.
struct Triangulation {
  /// Every point the triangles index (the cleaned outline, or the loops' points).
  std::vector<glm::vec2> points;
  /// Counter-clockwise index triples into `points`.
  std::vector<std::array<int, 3>> triangles;
  /// False when the outline touched or crossed itself and was split into loops.
  bool simple = true;
  /// Simple loops it was filled as (1 for a simple outline).
  int loops = 0;

  float Area() const;
};

/// Triangulates a cleaned outline of either winding. A simple one is ear-clipped. One that
/// touches or crosses itself fails soft: it is split into loops (SplitIntoLoops); loops turning
/// the outline's way are filled, opposite loops lying inside one of them are its holes, and
/// opposite loops outside every filled one (the far lobe of a figure eight) are filled too. The
/// work is bounded by the point count; nothing here logs (callers know the context).
Triangulation TriangulateOutline(std::span<const glm::vec2> outline,
                                 float tolerance = c_DefaultWeldTolerance);

/// Splits an outline (concave allowed, any winding) into convex counter-clockwise pieces of at
/// most `maxVertices` (>= 3) points: ear clipping, then Hertel-Mehlhorn merging of neighbouring
/// pieces while they stay convex. Content errors are logged naming `context`: an outline with no
/// area gives no pieces; a self-crossing outline is replaced by its convex hull.
std::vector<std::vector<glm::vec2>> DecomposeConvex(std::span<const glm::vec2> outline,
                                                    int maxVertices, std::string_view context,
                                                    float tolerance = c_DefaultWeldTolerance);

}  // namespace platform::Geometry
