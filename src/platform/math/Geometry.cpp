/// @file Polygon cleaning, triangulation and convex decomposition.
#include "platform/math/Geometry.h"

#include "platform/log/Log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform::Geometry {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

/// z of (b - a) x (c - a): which side of the line a-b the point c lies on.
float Orient(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross(b - a, c - a);
}

int SignOf(float value) {
  return (value > 0.0f) - (value < 0.0f);
}

/// c lies on the segment a-b, given that it is collinear with it.
bool WithinBox(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
         c.y <= std::max(a.y, b.y);
}

/// Closed segments a-b and c-d share at least one point.
bool SegmentsMeet(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
  const int o1 = SignOf(Orient(a, b, c));
  const int o2 = SignOf(Orient(a, b, d));
  const int o3 = SignOf(Orient(c, d, a));
  const int o4 = SignOf(Orient(c, d, b));
  if (o1 * o2 < 0 && o3 * o4 < 0) return true;
  if (o1 == 0 && WithinBox(a, b, c)) return true;
  if (o2 == 0 && WithinBox(a, b, d)) return true;
  if (o3 == 0 && WithinBox(c, d, a)) return true;
  if (o4 == 0 && WithinBox(c, d, b)) return true;
  return false;
}

std::size_t Prev(std::size_t i, std::size_t n) {
  return (i + n - 1) % n;
}
std::size_t Next(std::size_t i, std::size_t n) {
  return (i + 1) % n;
}

/// Removes one repeated point; true when it found one.
bool DropRepeated(std::vector<glm::vec2>& points, float tolerance) {
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n && n > 1; ++i) {
    if (glm::distance(points[i], points[Next(i, n)]) <= tolerance) {
      points.erase(points.begin() + static_cast<std::ptrdiff_t>(Next(i, n)));
      return true;
    }
  }
  return false;
}

/// Removes one point lying on the line through its neighbours (a straight run, or the tip of an
/// out-and-back spike); true when it found one.
bool DropStraight(std::vector<glm::vec2>& points, float tolerance) {
  const std::size_t n = points.size();
  if (n < 3) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 a = points[Prev(i, n)];
    const glm::vec2 b = points[i];
    const glm::vec2 c = points[Next(i, n)];
    const float span = glm::distance(a, c);
    const bool spike = span <= tolerance;
    if (spike || std::fabs(Cross(c - a, b - a)) / span <= tolerance) {
      points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  }
  return false;
}

/// The ear at position `at` of the remaining ring: convex, and no other ring point inside or on it.
bool IsEar(std::span<const glm::vec2> outline, const std::vector<int>& ring, std::size_t at) {
  const std::size_t n = ring.size();
  const glm::vec2 a = outline[ring[Prev(at, n)]];
  const glm::vec2 b = outline[ring[at]];
  const glm::vec2 c = outline[ring[Next(at, n)]];
  if (Turn(a, b, c) <= 0.0f) return false;
  for (std::size_t k = 0; k < n; ++k) {
    if (k == at || k == Prev(at, n) || k == Next(at, n)) continue;
    const glm::vec2 p = outline[ring[k]];
    if (Orient(a, b, p) >= 0.0f && Orient(b, c, p) >= 0.0f && Orient(c, a, p) >= 0.0f) {
      return false;
    }
  }
  return true;
}

/// Joins pieces p and q along their shared edge; p runs a->b and q runs b->a there.
std::vector<int> JoinAlong(const std::vector<int>& p, std::size_t edgeInP,
                           const std::vector<int>& q, std::size_t edgeInQ) {
  std::vector<int> joined;
  joined.reserve(p.size() + q.size() - 2);
  // p from b round to a, then q's points strictly between a and b.
  for (std::size_t k = 0; k < p.size(); ++k) joined.push_back(p[(edgeInP + 1 + k) % p.size()]);
  for (std::size_t k = 2; k < q.size(); ++k) joined.push_back(q[(edgeInQ + k) % q.size()]);
  return joined;
}

bool IsConvexPiece(std::span<const glm::vec2> outline, const std::vector<int>& piece) {
  const std::size_t n = piece.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (Turn(outline[piece[Prev(i, n)]], outline[piece[i]], outline[piece[Next(i, n)]]) < 0.0f) {
      return false;
    }
  }
  return true;
}

/// Finds the piece other than `self` holding the edge b->a; returns its index and edge position.
bool FindTwin(const std::vector<std::vector<int>>& pieces, std::size_t self, int a, int b,
              std::size_t& twin, std::size_t& twinEdge) {
  for (std::size_t q = 0; q < pieces.size(); ++q) {
    if (q == self) continue;
    const std::vector<int>& piece = pieces[q];
    for (std::size_t k = 0; k < piece.size(); ++k) {
      if (piece[k] == b && piece[Next(k, piece.size())] == a) {
        twin = q;
        twinEdge = k;
        return true;
      }
    }
  }
  return false;
}

/// One successful merge of piece p with a neighbour; false when none keeps it convex and small.
bool MergeOnce(std::span<const glm::vec2> outline, std::vector<std::vector<int>>& pieces,
               std::size_t p, std::size_t maxVertices) {
  const std::vector<int>& piece = pieces[p];
  for (std::size_t k = 0; k < piece.size(); ++k) {
    std::size_t twin = 0;
    std::size_t twinEdge = 0;
    if (!FindTwin(pieces, p, piece[k], piece[Next(k, piece.size())], twin, twinEdge)) continue;
    if (piece.size() + pieces[twin].size() - 2 > maxVertices) continue;
    std::vector<int> joined = JoinAlong(piece, k, pieces[twin], twinEdge);
    if (!IsConvexPiece(outline, joined)) continue;
    pieces[p] = std::move(joined);
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(twin));
    return true;
  }
  return false;
}

/// Hertel-Mehlhorn: drop diagonals between triangles while the union stays convex and small.
std::vector<std::vector<int>> MergeTriangles(std::span<const glm::vec2> outline,
                                             const std::vector<std::array<int, 3>>& triangles,
                                             std::size_t maxVertices) {
  std::vector<std::vector<int>> pieces;
  pieces.reserve(triangles.size());
  for (const auto& t : triangles) pieces.push_back({t[0], t[1], t[2]});
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      while (MergeOnce(outline, pieces, p, maxVertices)) {
        merged = true;
        if (p >= pieces.size()) break;
      }
    }
  }
  return pieces;
}

float PieceArea(std::span<const glm::vec2> outline, const std::vector<int>& piece) {
  std::vector<glm::vec2> points;
  points.reserve(piece.size());
  for (int index : piece) points.push_back(outline[index]);
  return SignedArea(points);
}

std::vector<std::vector<glm::vec2>> ToPoints(std::span<const glm::vec2> outline,
                                             const std::vector<std::vector<int>>& pieces) {
  std::vector<std::vector<glm::vec2>> out;
  out.reserve(pieces.size());
  for (const auto& piece : pieces) {
    std::vector<glm::vec2>& points = out.emplace_back();
    for (int index : piece) points.push_back(outline[index]);
  }
  return out;
}

/// Convex pieces of a cleaned, simple, counter-clockwise outline, or nothing when triangulation
/// lost area (numerical trouble), so the caller can fall back.
std::vector<std::vector<glm::vec2>> SplitSimple(std::span<const glm::vec2> outline,
                                                std::size_t maxVertices) {
  if (outline.size() <= maxVertices && IsConvexCcw(outline)) {
    return {std::vector<glm::vec2>(outline.begin(), outline.end())};
  }
  const std::vector<std::vector<int>> pieces =
      MergeTriangles(outline, Triangulate(outline), maxVertices);
  float covered = 0.0f;
  for (const auto& piece : pieces) covered += PieceArea(outline, piece);
  const float area = SignedArea(outline);
  if (std::fabs(covered - area) > 1e-3f * area) return {};
  return ToPoints(outline, pieces);
}

}  // namespace

float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross(b - a, c - b);
}

float SignedArea(std::span<const glm::vec2> outline) {
  // Shoelace over edges relative to the first point: smaller products, less cancellation.
  if (outline.size() < 3) return 0.0f;
  float twice = 0.0f;
  for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
    twice += Cross(outline[i] - outline[0], outline[i + 1] - outline[0]);
  }
  return 0.5f * twice;
}

bool IsConvexCcw(std::span<const glm::vec2> outline) {
  const std::size_t n = outline.size();
  if (n < 3 || SignedArea(outline) <= 0.0f) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (Turn(outline[Prev(i, n)], outline[i], outline[Next(i, n)]) < 0.0f) return false;
  }
  return true;
}

bool IsSimple(std::span<const glm::vec2> outline) {
  const std::size_t n = outline.size();
  if (n < 3) return false;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (SegmentsMeet(outline[i], outline[Next(i, n)], outline[j], outline[Next(j, n)])) {
        return false;
      }
    }
  }
  return true;
}

std::vector<glm::vec2> CleanOutline(std::span<const glm::vec2> outline, float tolerance) {
  std::vector<glm::vec2> points;
  points.reserve(outline.size());
  for (glm::vec2 p : outline) {
    if (std::isfinite(p.x) && std::isfinite(p.y)) points.push_back(p);
  }
  while (DropRepeated(points, tolerance) || DropStraight(points, tolerance)) {
  }
  if (points.size() >= 3 && SignedArea(points) < 0.0f) std::reverse(points.begin(), points.end());
  return points;
}

std::vector<glm::vec2> ConvexHull(std::span<const glm::vec2> points) {
  std::vector<glm::vec2> sorted(points.begin(), points.end());
  std::sort(sorted.begin(), sorted.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  if (sorted.size() < 3) return sorted;
  std::vector<glm::vec2> hull(2 * sorted.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < sorted.size(); ++i) {  // lower chain
    while (k >= 2 && Orient(hull[k - 2], hull[k - 1], sorted[i]) <= 0.0f) --k;
    hull[k++] = sorted[i];
  }
  for (std::size_t i = sorted.size() - 1, lower = k + 1; i-- > 0;) {  // upper chain
    while (k >= lower && Orient(hull[k - 2], hull[k - 1], sorted[i]) <= 0.0f) --k;
    hull[k++] = sorted[i];
  }
  hull.resize(k - 1);  // the last point repeats the first
  return hull;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const glm::vec2> ccwOutline) {
  std::vector<std::array<int, 3>> triangles;
  std::vector<int> ring(ccwOutline.size());
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
  while (ring.size() >= 3) {
    const std::size_t n = ring.size();
    std::size_t at = n;
    for (std::size_t i = 0; i < n && at == n; ++i) {
      if (IsEar(ccwOutline, ring, i)) at = i;
    }
    if (at == n) {
      // No ear: what is left is flat (collinear points) or numerically tangled; drop a point
      // that does not turn left, or give up on the rest.
      for (std::size_t i = 0; i < n && at == n; ++i) {
        if (Turn(ccwOutline[ring[Prev(i, n)]], ccwOutline[ring[i]], ccwOutline[ring[Next(i, n)]]) <=
            0.0f) {
          at = i;
        }
      }
      if (at == n) break;
    } else {
      triangles.push_back({ring[Prev(at, n)], ring[at], ring[Next(at, n)]});
    }
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return triangles;
}

std::vector<std::vector<glm::vec2>> DecomposeConvex(std::span<const glm::vec2> outline,
                                                    int maxVertices, std::string_view context,
                                                    float tolerance) {
  if (maxVertices < 3) {
    Log::Error("{}: convex pieces need at least 3 points, {} asked; using 3", context, maxVertices);
    maxVertices = 3;
  }
  const auto limit = static_cast<std::size_t>(maxVertices);
  std::vector<glm::vec2> clean = CleanOutline(outline, tolerance);
  if (clean.size() >= 3 && !IsSimple(clean)) {
    Log::Error("{}: polygon outline crosses itself; using its convex hull", context);
    clean = ConvexHull(clean);
    if (clean.size() >= 3) return SplitSimple(clean, limit);
  }
  if (clean.size() < 3 || SignedArea(clean) <= tolerance * tolerance) {
    Log::Error("{}: polygon outline of {} points has no area; it makes no shape", context,
               outline.size());
    return {};
  }
  std::vector<std::vector<glm::vec2>> pieces = SplitSimple(clean, limit);
  if (pieces.empty()) {
    Log::Error("{}: polygon outline could not be triangulated; using its convex hull", context);
    return SplitSimple(ConvexHull(clean), limit);
  }
  return pieces;
}

}  // namespace platform::Geometry
