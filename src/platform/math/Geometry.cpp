/// @file Polygon cleaning, triangulation and convex decomposition.
#include "platform/math/Geometry.h"

#include "platform/log/Log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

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

/// Distance from p to the segment a-b.
float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + t * ab);
}

/// Ear clipping over a linked ring. Only points that do not turn left can lie inside an ear of a
/// simple outline, so only those are tested; the search goes on round the ring from the last
/// ear instead of starting again, which keeps it near O(n^2) in the worst case and much less
/// on terrain.
class EarClipper {
 public:
  explicit EarClipper(std::span<const glm::vec2> outline) : m_Points(outline) {
    const std::size_t n = outline.size();
    m_Prev.resize(n);
    m_Next.resize(n);
    m_Reflex.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      m_Prev[i] = Prev(i, n);
      m_Next[i] = Next(i, n);
    }
    for (std::size_t i = 0; i < n; ++i) m_Reflex[i] = TurnAt(i) <= 0.0f;
  }

  std::vector<std::array<int, 3>> Run() {
    std::vector<std::array<int, 3>> triangles;
    std::size_t left = m_Points.size();
    if (left < 3) return triangles;
    triangles.reserve(left - 2);
    std::size_t at = 0;
    std::size_t misses = 0;
    while (left > 3) {
      if (!m_Reflex[at] && IsEar(at)) {
        triangles.push_back({static_cast<int>(m_Prev[at]), static_cast<int>(at),
                             static_cast<int>(m_Next[at])});
        at = Remove(at);
        --left;
        misses = 0;
        continue;
      }
      at = m_Next[at];
      if (++misses < left) continue;
      // A whole round without an ear: drop a point that does not turn left (a flat or
      // folded rest) without a triangle, or give up on what is left.
      std::size_t flat = at;
      bool found = false;
      for (std::size_t k = 0; k < left && !found; ++k, flat = m_Next[flat]) {
        found = TurnAt(flat) <= 0.0f;
        if (found) break;
      }
      if (!found) return triangles;
      at = Remove(flat);
      --left;
      misses = 0;
    }
    if (TurnAt(at) > 0.0f) {
      triangles.push_back(
          {static_cast<int>(m_Prev[at]), static_cast<int>(at), static_cast<int>(m_Next[at])});
    }
    return triangles;
  }

 private:
  float TurnAt(std::size_t i) const {
    return Turn(m_Points[m_Prev[i]], m_Points[i], m_Points[m_Next[i]]);
  }

  bool IsEar(std::size_t at) const {
    const std::size_t ia = m_Prev[at];
    const std::size_t ic = m_Next[at];
    const glm::vec2 a = m_Points[ia], b = m_Points[at], c = m_Points[ic];
    const glm::vec2 low = glm::min(a, glm::min(b, c));
    const glm::vec2 high = glm::max(a, glm::max(b, c));
    for (std::size_t k = m_Next[ic]; k != ia; k = m_Next[k]) {
      if (!m_Reflex[k]) continue;
      const glm::vec2 p = m_Points[k];
      if (p.x < low.x || p.y < low.y || p.x > high.x || p.y > high.y) continue;
      // A point on a corner (the other end of a bridge) does not block the ear.
      if (p == a || p == b || p == c) continue;
      if (Orient(a, b, p) >= 0.0f && Orient(b, c, p) >= 0.0f && Orient(c, a, p) >= 0.0f) {
        return false;
      }
    }
    return true;
  }

  /// Unlinks i; answers its next point. Its neighbours may have stopped turning right.
  std::size_t Remove(std::size_t i) {
    const std::size_t a = m_Prev[i];
    const std::size_t b = m_Next[i];
    m_Next[a] = b;
    m_Prev[b] = a;
    m_Reflex[a] = TurnAt(a) <= 0.0f;
    m_Reflex[b] = TurnAt(b) <= 0.0f;
    return b;
  }

  std::span<const glm::vec2> m_Points;
  std::vector<std::size_t> m_Prev;
  std::vector<std::size_t> m_Next;
  std::vector<bool> m_Reflex;
};

/// The outline with every point where two of its edges meet (a crossing, a vertex on another
/// edge, the ends of a shared run) added to both edges, in order along each edge.
std::vector<glm::vec2> WithMeetingPoints(std::span<const glm::vec2> outline, float tolerance) {
  const std::size_t n = outline.size();
  std::vector<std::vector<std::pair<float, glm::vec2>>> inserts(n);
  const auto addOn = [&](std::size_t edge, glm::vec2 p) {
    const glm::vec2 a = outline[edge];
    const glm::vec2 b = outline[Next(edge, n)];
    if (glm::distance(p, a) <= tolerance || glm::distance(p, b) <= tolerance) return;
    const glm::vec2 ab = b - a;
    inserts[edge].push_back({glm::dot(p - a, ab) / glm::dot(ab, ab), p});
  };
  const auto onSegment = [&](glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    return DistanceToSegment(p, a, b) <= tolerance;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 a = outline[i], b = outline[Next(i, n)];
    const glm::vec2 lowI = glm::min(a, b) - tolerance, highI = glm::max(a, b) + tolerance;
    for (std::size_t j = i + 1; j < n; ++j) {
      const glm::vec2 c = outline[j], d = outline[Next(j, n)];
      if (glm::max(c, d).x < lowI.x || glm::min(c, d).x > highI.x ||
          glm::max(c, d).y < lowI.y || glm::min(c, d).y > highI.y) {
        continue;
      }
      // An end of one edge on the other (a shared end is no touch: addOn skips edge ends).
      if (onSegment(c, a, b)) addOn(i, c);
      if (onSegment(d, a, b)) addOn(i, d);
      if (onSegment(a, c, d)) addOn(j, a);
      if (onSegment(b, c, d)) addOn(j, b);
      // A proper crossing.
      const int o1 = SignOf(Orient(a, b, c)), o2 = SignOf(Orient(a, b, d));
      const int o3 = SignOf(Orient(c, d, a)), o4 = SignOf(Orient(c, d, b));
      if (o1 * o2 < 0 && o3 * o4 < 0) {
        const float t = Cross(c - a, d - c) / Cross(b - a, d - c);
        const glm::vec2 p = a + t * (b - a);
        addOn(i, p);
        addOn(j, p);
      }
    }
  }
  std::vector<glm::vec2> walk;
  walk.reserve(2 * n);
  for (std::size_t i = 0; i < n; ++i) {
    walk.push_back(outline[i]);
    auto& extra = inserts[i];
    std::sort(extra.begin(), extra.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [t, p] : extra) {
      if (glm::distance(walk.back(), p) > tolerance) walk.push_back(p);
    }
  }
  return walk;
}

/// One id per group of points within `tolerance` of each other (the first of the group's).
std::vector<int> WeldIds(const std::vector<glm::vec2>& points, float tolerance) {
  const std::size_t n = points.size();
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return points[a].x < points[b].x; });
  std::vector<int> ids(n, -1);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = order[k];
    if (ids[i] >= 0) continue;
    ids[i] = static_cast<int>(i);
    for (std::size_t m = k + 1; m < n && points[order[m]].x - points[i].x <= tolerance; ++m) {
      const std::size_t j = order[m];
      if (ids[j] < 0 && glm::distance(points[i], points[j]) <= tolerance)
        ids[j] = static_cast<int>(i);
    }
  }
  return ids;
}

/// Even-odd containment of p in a closed outline.
bool Contains(std::span<const glm::vec2> outline, glm::vec2 p) {
  bool inside = false;
  const std::size_t n = outline.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const glm::vec2 a = outline[i], b = outline[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

/// A point strictly inside a counter-clockwise simple loop: the centroid of its largest ear.
glm::vec2 InnerPoint(const std::vector<glm::vec2>& ccwLoop) {
  glm::vec2 best = ccwLoop[0];
  float bestArea = -1.0f;
  for (const auto& t : Triangulate(ccwLoop)) {
    const float area = Orient(ccwLoop[t[0]], ccwLoop[t[1]], ccwLoop[t[2]]);
    if (area > bestArea) {
      bestArea = area;
      best = (ccwLoop[t[0]] + ccwLoop[t[1]] + ccwLoop[t[2]]) / 3.0f;
    }
  }
  return best;
}

/// Joins a clockwise hole to a counter-clockwise ring by a zero-width bridge from the hole's
/// right-most point to a ring point it can see (the ray to +x, Eberly's rule).
void BridgeHole(std::vector<glm::vec2>& ring, const std::vector<glm::vec2>& hole) {
  std::size_t m = 0;
  for (std::size_t k = 1; k < hole.size(); ++k) {
    if (hole[k].x > hole[m].x) m = k;
  }
  const glm::vec2 origin = hole[m];
  const std::size_t n = ring.size();
  std::size_t visible = n;
  float nearest = std::numeric_limits<float>::infinity();
  glm::vec2 hit{0.0f};
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 a = ring[i], b = ring[Next(i, n)];
    if ((a.y > origin.y) == (b.y > origin.y) && a.y != origin.y) continue;
    if (a.y == b.y) {
      if (a.y != origin.y) continue;
      const float x = std::min(a.x, b.x);
      if (x >= origin.x && x - origin.x < nearest) {
        nearest = x - origin.x;
        visible = a.x < b.x ? i : Next(i, n);
        hit = {x, origin.y};
      }
      continue;
    }
    const float x = a.x + (origin.y - a.y) * (b.x - a.x) / (b.y - a.y);
    if (x >= origin.x && x - origin.x < nearest) {
      nearest = x - origin.x;
      visible = a.x > b.x ? i : Next(i, n);
      hit = {x, origin.y};
    }
  }
  if (visible == n) return;  // no ring edge to its right: not inside after all
  // A ring point inside the triangle origin-hit-visible may hide the visible one: take the one
  // closest in angle to the ray.
  const glm::vec2 candidate = ring[visible];
  float bestAngle = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 p = ring[i];
    if (i == visible || p.x < origin.x) continue;
    const float s1 = Orient(origin, hit, p), s2 = Orient(hit, candidate, p),
                s3 = Orient(candidate, origin, p);
    const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    if (!inside || Turn(ring[Prev(i, n)], p, ring[Next(i, n)]) > 0.0f) continue;
    const float angle = std::atan2(std::fabs(p.y - origin.y), p.x - origin.x);
    if (angle < bestAngle) {
      bestAngle = angle;
      visible = i;
    }
  }
  std::vector<glm::vec2> joined;
  joined.reserve(n + hole.size() + 2);
  joined.insert(joined.end(), ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(visible + 1));
  for (std::size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(m + k) % hole.size()]);
  joined.insert(joined.end(), ring.begin() + static_cast<std::ptrdiff_t>(visible), ring.end());
  ring = std::move(joined);
}

/// Fills simple loops walked in either direction (see TriangulateOutline): counter-clockwise
/// loops are rings, clockwise ones inside a ring are its holes, the others rings too.
void FillLoops(const std::vector<std::vector<glm::vec2>>& walked, float tolerance,
               Triangulation& out) {
  struct Loop {
    std::vector<glm::vec2> ccw;  // cleaned, counter-clockwise
    bool reversed = false;       // walked clockwise
    float area = 0.0f;
    std::vector<std::size_t> holes;
  };
  std::vector<Loop> loops;
  for (const auto& points : walked) {
    const float signedArea = SignedArea(points);
    Loop loop;
    loop.ccw = CleanOutline(points, tolerance);
    loop.area = std::fabs(signedArea);
    loop.reversed = signedArea < 0.0f;
    if (loop.ccw.size() >= 3 && loop.area > tolerance * tolerance) loops.push_back(std::move(loop));
  }
  std::vector<bool> isHole(loops.size(), false);
  for (std::size_t h = 0; h < loops.size(); ++h) {
    if (!loops[h].reversed) continue;
    const glm::vec2 inner = InnerPoint(loops[h].ccw);
    std::size_t owner = loops.size();
    for (std::size_t r = 0; r < loops.size(); ++r) {
      if (loops[r].reversed || loops[r].area <= loops[h].area || !Contains(loops[r].ccw, inner))
        continue;
      if (owner == loops.size() || loops[r].area < loops[owner].area) owner = r;
    }
    if (owner == loops.size()) continue;
    isHole[h] = true;
    loops[owner].holes.push_back(h);
  }
  for (std::size_t r = 0; r < loops.size(); ++r) {
    if (isHole[r]) continue;
    std::vector<glm::vec2> ring = loops[r].ccw;
    // Right-most holes first, so later bridges never cross earlier ones.
    std::vector<std::size_t> holes = loops[r].holes;
    const auto rightmost = [&](std::size_t h) {
      float x = -std::numeric_limits<float>::infinity();
      for (glm::vec2 p : loops[h].ccw) x = std::max(x, p.x);
      return x;
    };
    std::sort(holes.begin(), holes.end(),
              [&](std::size_t a, std::size_t b) { return rightmost(a) > rightmost(b); });
    for (std::size_t h : holes) {
      std::vector<glm::vec2> clockwise(loops[h].ccw.rbegin(), loops[h].ccw.rend());
      BridgeHole(ring, clockwise);
    }
    const auto base = static_cast<int>(out.points.size());
    for (const auto& t : Triangulate(ring)) {
      out.triangles.push_back({base + t[0], base + t[1], base + t[2]});
    }
    out.points.insert(out.points.end(), ring.begin(), ring.end());
    ++out.loops;
  }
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
  // Sweep along x: each edge is tested only against the edges whose x ranges overlap its own,
  // so a long terrain outline costs about n log n instead of n^2.
  struct Span {
    float low, high;
    std::size_t edge;
  };
  std::vector<Span> spans(n);
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 a = outline[i], b = outline[Next(i, n)];
    spans[i] = {std::min(a.x, b.x), std::max(a.x, b.x), i};
  }
  std::sort(spans.begin(), spans.end(), [](const Span& p, const Span& q) {
    return p.low < q.low || (p.low == q.low && p.edge < q.edge);
  });
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = spans[k].edge;
    const glm::vec2 a = outline[i], b = outline[Next(i, n)];
    const float lowY = std::min(a.y, b.y), highY = std::max(a.y, b.y);
    for (std::size_t m = k + 1; m < n && spans[m].low <= spans[k].high; ++m) {
      const std::size_t j = spans[m].edge;
      if (Next(i, n) == j || Next(j, n) == i) continue;  // neighbours share their point
      const glm::vec2 c = outline[j], d = outline[Next(j, n)];
      if (std::max(c.y, d.y) < lowY || std::min(c.y, d.y) > highY) continue;
      if (SegmentsMeet(a, b, c, d)) return false;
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
  // A linked ring and a work list: a point is looked at again only when a neighbour went, so
  // a long outline is cleaned in about linear time.
  const std::size_t n = points.size();
  std::vector<std::size_t> prev(n), next(n), work;
  std::vector<bool> removed(n, false);
  work.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    prev[i] = Prev(i, n);
    next[i] = Next(i, n);
    work.push_back(n - 1 - i);  // popped from the back: first point first
  }
  std::size_t left = n;
  const auto unlink = [&](std::size_t i) {
    removed[i] = true;
    next[prev[i]] = next[i];
    prev[next[i]] = prev[i];
    work.push_back(next[i]);
    work.push_back(prev[i]);
    --left;
  };
  while (!work.empty() && left > 1) {
    const std::size_t i = work.back();
    work.pop_back();
    if (removed[i]) continue;
    // A repeated point: the next one goes.
    if (glm::distance(points[i], points[next[i]]) <= tolerance) {
      unlink(next[i]);
      work.push_back(i);
      continue;
    }
    if (left < 3) continue;
    // On the line through its neighbours (a straight run), or the tip of an out-and-back spike.
    const glm::vec2 a = points[prev[i]], b = points[i], c = points[next[i]];
    const float span = glm::distance(a, c);
    if (span <= tolerance || std::fabs(Cross(c - a, b - a)) / span <= tolerance) unlink(i);
  }
  std::vector<glm::vec2> clean;
  clean.reserve(left);
  for (std::size_t i = 0; i < n; ++i) {
    if (!removed[i]) clean.push_back(points[i]);
  }
  if (clean.size() >= 3 && SignedArea(clean) < 0.0f) std::reverse(clean.begin(), clean.end());
  return clean;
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
  return EarClipper(ccwOutline).Run();
}

std::vector<glm::vec2> SimplifyOutline(std::span<const glm::vec2> outline, float tolerance) {
  std::vector<glm::vec2> points(outline.begin(), outline.end());
  if (points.size() <= 3 || !(tolerance > 0.0f)) return points;
  const std::size_t n = points.size();
  std::vector<std::size_t> prev(n), next(n);
  std::vector<std::uint32_t> version(n, 0);
  std::vector<bool> removed(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    prev[i] = Prev(i, n);
    next[i] = Next(i, n);
  }
  // The least important point first; entries whose point changed since are skipped.
  struct Entry {
    float deviation;
    std::size_t index;
    std::uint32_t version;
    bool operator>(const Entry& other) const {
      return deviation > other.deviation || (deviation == other.deviation && index > other.index);
    }
  };
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  const auto deviation = [&](std::size_t i) {
    return DistanceToSegment(points[i], points[prev[i]], points[next[i]]);
  };
  for (std::size_t i = 0; i < n; ++i) queue.push({deviation(i), i, 0});
  std::size_t left = n;
  while (left > 3 && !queue.empty()) {
    const Entry top = queue.top();
    queue.pop();
    if (removed[top.index] || top.version != version[top.index]) continue;
    if (!(top.deviation < tolerance)) break;
    removed[top.index] = true;
    --left;
    const std::size_t a = prev[top.index];
    const std::size_t b = next[top.index];
    next[a] = b;
    prev[b] = a;
    for (std::size_t k : {a, b}) queue.push({deviation(k), k, ++version[k]});
  }
  std::vector<glm::vec2> kept;
  kept.reserve(left);
  for (std::size_t i = 0; i < n; ++i) {
    if (!removed[i]) kept.push_back(points[i]);
  }
  if (kept.size() < n && !IsSimple(kept) && IsSimple(points)) return points;
  return kept;
}

std::vector<std::vector<glm::vec2>> SplitIntoLoops(std::span<const glm::vec2> outline,
                                                   float tolerance) {
  const std::vector<glm::vec2> walk = WithMeetingPoints(outline, tolerance);
  const std::vector<int> ids = WeldIds(walk, tolerance);
  std::vector<std::vector<glm::vec2>> loops;
  // Walk indices since the last split; a vertex met again closes the loop walked since it was
  // first met (it stays, as the start of what follows); the rest closes on itself at the end.
  std::vector<std::size_t> stack;
  std::vector<int> at(walk.size(), -1);  // stack position of each welded id, -1 when not on it
  const auto close = [&](std::size_t from, std::size_t keep) {
    if (stack.size() - from >= 3) {
      std::vector<glm::vec2>& loop = loops.emplace_back();
      for (std::size_t k = from; k < stack.size(); ++k) loop.push_back(walk[stack[k]]);
    }
    for (std::size_t k = keep; k < stack.size(); ++k) at[static_cast<std::size_t>(ids[stack[k]])] = -1;
    stack.resize(keep);
  };
  for (std::size_t i = 0; i < walk.size(); ++i) {
    const auto id = static_cast<std::size_t>(ids[i]);
    if (at[id] >= 0) {
      const auto first = static_cast<std::size_t>(at[id]);
      close(first, first + 1);
      continue;
    }
    at[id] = static_cast<int>(stack.size());
    stack.push_back(i);
  }
  close(0, 0);
  return loops;
}

float Triangulation::Area() const {
  float area = 0.0f;
  for (const auto& t : triangles) {
    area += 0.5f * Orient(points[t[0]], points[t[1]], points[t[2]]);
  }
  return area;
}

Triangulation TriangulateOutline(std::span<const glm::vec2> outline, float tolerance) {
  Triangulation out;
  std::vector<glm::vec2> clean = CleanOutline(outline, tolerance);
  if (clean.size() < 3) return out;
  if (IsSimple(clean)) {
    out.loops = 1;
    out.triangles = Triangulate(clean);
    out.points = std::move(clean);
    return out;
  }
  out.simple = false;
  FillLoops(SplitIntoLoops(clean, tolerance), tolerance, out);
  return out;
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
