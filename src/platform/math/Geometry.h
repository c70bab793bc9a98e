/// @file Planar polygon helpers: outline cleaning, orientation, self-intersection, convex hull,
/// ear-clipping triangulation and convex decomposition (for physics shapes of few vertices).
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

/// Ear clipping of a cleaned, simple, counter-clockwise outline: triangles as index triples into
/// it, each counter-clockwise. Collinear leftovers are dropped without a triangle.
std::vector<std::array<int, 3>> Triangulate(std::span<const glm::vec2> ccwOutline);

/// Splits an outline (concave allowed, any winding) into convex counter-clockwise pieces of at
/// most `maxVertices` (>= 3) points: ear clipping, then Hertel-Mehlhorn merging of neighbouring
/// pieces while they stay convex. Content errors are logged naming `context`: an outline with no
/// area gives no pieces; a self-crossing outline is replaced by its convex hull.
std::vector<std::vector<glm::vec2>> DecomposeConvex(std::span<const glm::vec2> outline,
                                                    int maxVertices, std::string_view context,
                                                    float tolerance = c_DefaultWeldTolerance);

}  // namespace platform::Geometry
