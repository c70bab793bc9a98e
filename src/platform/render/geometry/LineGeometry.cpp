/// @file Polyline to triangles.
#include "platform/render/geometry/LineGeometry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// BuildLine filters the points, then LineBuilder measures distances along them, emits a left and
// right vertex per point and joins neighbouring pairs with two triangles. Round caps are appended
// last as separate fans. Filtering guarantees that neighbouring points differ in xy, which the
// normalised directions depend on. Distances must be measured first, because widths, colours and
// texture coordinates are derived from them.
constexpr float c_SamePoint = 1e-6f;

// A quarter turn counterclockwise: travel along (1, 0) gives (0, 1), the left side.
glm::vec2 Perp(glm::vec2 d) {
  return {-d.y, d.x};
}

/// The points kept, and the index each came from (so per-point values follow them).
struct CleanLine {
  std::vector<glm::vec3> points;
  std::vector<size_t> sources;
};

CleanLine CleanPoints(std::span<const glm::vec3> points, bool loop) {
  CleanLine clean;
  clean.points.reserve(points.size());
  clean.sources.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::vec3& p = points[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;
    // Compares with the last kept point, not the previous input, and in xy only, so a point that
    // differs just in z is dropped.
    if (!clean.points.empty() && glm::length(glm::vec2(p - clean.points.back())) < c_SamePoint)
      continue;
    clean.points.push_back(p);
    clean.sources.push_back(i);
  }
  // A loop whose last point repeats its first would have a closing segment of no length; a square
  // given as five points keeps four.
  if (loop && clean.points.size() > 2 &&
      glm::length(glm::vec2(clean.points.back() - clean.points.front())) < c_SamePoint) {
    clean.points.pop_back();
    clean.sources.pop_back();
  }
  return clean;
}

/// Builds one line; kept as a class so the shared state is not passed to every step.
class LineBuilder {
 public:
  // Keeps references, so the line, style and output must outlive the builder. Point times are
  // matched against the count before filtering, because m_Sources holds indices into the original
  // points.
  LineBuilder(const CleanLine& line, size_t givenCount, const LineStyle& style, LineMesh& out)
      : m_Points(line.points),
        m_Sources(line.sources),
        m_Style(style),
        m_Out(out),
        m_HasPointTimes(style.pointTimes.size() == givenCount) {}

  void Build() {
    MeasureLengths();
    const size_t count = m_Points.size();
    // Colours between two points are blended by the driver: a key that falls between them
    // gets a vertex pair of its own, or it would be lost.
    if (!m_HasPointTimes) m_Style.colors.InnerKeyTimes(m_KeyTimes);
    for (size_t i = 0; i < count; ++i) {
      AddPair(i, m_Lengths[i]);
      if (i + 1 < count) {
        AddKeyPairs(i, i + 1, m_Lengths[i], m_Lengths[i + 1]);
      } else if (m_Style.loop) {
        AddKeyPairs(i, 0, m_Lengths[i], m_Total);
      }
    }
    if (m_Style.loop) AddPair(0, m_Total);  // the closing segment's end, with the texture run on
    const size_t pairs = m_Out.vertices.size() / 2;
    for (uint32_t i = 0; i + 1 < pairs; ++i) {
      const uint32_t left = 2 * i, right = 2 * i + 1, nextLeft = 2 * i + 2, nextRight = 2 * i + 3;
      m_Out.indices.insert(m_Out.indices.end(),
                           {right, nextRight, nextLeft, right, nextLeft, left});
    }
    if (!m_Style.loop && m_Style.capVertices > 0) {
      AddCap(0, -Direction(0, 1), 0.0f);
      AddCap(count - 1, Direction(count - 2, count - 1), m_Total);
    }
  }

 private:
  void MeasureLengths() {
    m_Lengths.push_back(0.0f);
    for (size_t i = 1; i < m_Points.size(); ++i) {
      m_Lengths.push_back(m_Lengths.back() + glm::length(glm::vec2(m_Points[i] - m_Points[i - 1])));
    }
    m_Total = m_Lengths.back();
    // The closing segment counts only in the total: for a unit square the last point lies at 3 and
    // the total is 4.
    if (m_Style.loop) m_Total += glm::length(glm::vec2(m_Points.front() - m_Points.back()));
  }

  glm::vec2 Direction(size_t from, size_t to) const {
    return glm::normalize(glm::vec2(m_Points[to] - m_Points[from]));
  }

  float HalfWidth(float t) const {
    const float scale = m_Style.widthCurve.keys().empty() ? 1.0f : m_Style.widthCurve.Evaluate(t);
    // A negative curve value gives zero width instead of swapping the edges.
    return 0.5f * std::max(0.0f, m_Style.width * scale);
  }

  float U(float distance) const {
    // At distance 3, a tile length of 2 gives u = 1.5; when stretched over a total of 4, it gives
    // 0.75.
    const float u = m_Style.textureMode == LineTextureMode::TILE
                        ? distance / std::max(m_Style.tileLength, 1e-6f)
                        : (m_Total > 0.0f ? distance / m_Total : 0.0f);
    return u + m_Style.uvOffset.x;
  }

  /// The offset from a point to its left edge: along the mitre of the two segments it joins.
  glm::vec2 EdgeOffset(size_t i, float halfWidth) const {
    const size_t count = m_Points.size();
    const bool first = i == 0;
    const bool last = i == count - 1;
    // The ends of an open line touch one segment, so there is no mitre to compute.
    if (!m_Style.loop && (first || last))
      return Perp(first ? Direction(0, 1) : Direction(count - 2, count - 1)) * halfWidth;
    const size_t previous = first ? count - 1 : i - 1;
    const size_t next = last ? 0 : i + 1;
    const glm::vec2 inNormal = Perp(Direction(previous, i));
    const glm::vec2 outNormal = Perp(Direction(i, next));
    glm::vec2 mitre = inNormal + outNormal;
    // Opposite normals cancel out, and normalising their sum would divide by nearly zero.
    if (glm::length(mitre) < 1e-4f) return outNormal * halfWidth;  // the line doubles back
    mitre = glm::normalize(mitre);
    // Dividing by the cosine keeps the line's width constant through the corner: a right angle has
    // cosine 0.707 and reaches 1.41 half-widths. A limit of 2 floors the cosine at 0.5, cutting
    // turns sharper than 120 degrees.
    const float cosine =
        std::max(glm::dot(mitre, inNormal), 1.0f / std::max(m_Style.miterLimit, 1.0f));
    return mitre * (halfWidth / cosine);
  }

  /// Where point `i` reads the width curve and colours: its own time, or its length fraction.
  float TimeOf(size_t i, float distance) const {
    // Going through m_Sources keeps each time with its own point when earlier points were skipped.
    if (m_HasPointTimes) return m_Style.pointTimes[m_Sources[i]];
    return m_Total > 0.0f ? distance / m_Total : 0.0f;
  }

  void AddPair(size_t i, float distance) {
    const float t = TimeOf(i, distance);
    PushPair(m_Points[i], EdgeOffset(i, HalfWidth(t)), t, distance);
  }

  /// A pair at every gradient key strictly inside the segment from point `from` to `to`.
  void AddKeyPairs(size_t from, size_t to, float fromDistance, float toDistance) {
    if (m_KeyTimes.empty() || !(m_Total > 0.0f)) return;
    constexpr float c_SameTime = 1e-6f;
    const float t0 = fromDistance / m_Total;
    const float t1 = toDistance / m_Total;
    for (const float t : m_KeyTimes) {
      if (t <= t0 + c_SameTime || t >= t1 - c_SameTime) continue;
      const float along = (t - t0) / (t1 - t0);
      const glm::vec3 p = m_Points[from] + (m_Points[to] - m_Points[from]) * along;
      PushPair(p, Perp(Direction(from, to)) * HalfWidth(t), t, t * m_Total);
    }
  }

  void PushPair(glm::vec3 p, glm::vec2 offset, float t, float distance) {
    const uint32_t color = PackPremultiplied(ToVec4(m_Style.colors.Evaluate(t)));
    const float u = U(distance);
    m_Out.vertices.push_back({p + glm::vec3(offset, 0.0f), {u, 1.0f + m_Style.uvOffset.y}, color});
    m_Out.vertices.push_back({p - glm::vec3(offset, 0.0f), {u, m_Style.uvOffset.y}, color});
  }

  /// A half disc at an end point, bulging along `outward`.
  void AddCap(size_t i, glm::vec2 outward, float distance) {
    const float t = TimeOf(i, distance);
    const float halfWidth = HalfWidth(t);
    const uint32_t color = PackPremultiplied(ToVec4(m_Style.colors.Evaluate(t)));
    const glm::vec2 side = -Perp(outward);  // from the centre towards the cap's first edge
    const glm::vec3 centre = m_Points[i];
    const float u = U(distance);
    // In TILE mode the texture runs on into the cap at the same scale; in STRETCH mode u stays at
    // the end's value.
    const float tileU = m_Style.textureMode == LineTextureMode::TILE
                            ? 1.0f / std::max(m_Style.tileLength, 1e-6f)
                            : 0.0f;
    const auto centreIndex = static_cast<uint32_t>(m_Out.vertices.size());
    m_Out.vertices.push_back({centre, {u, 0.5f + m_Style.uvOffset.y}, color});
    // One cap vertex gives two steps, with rim points at 0, 90 and 180 degrees. The first and last
    // rim points fall on the line's edges.
    const int steps = m_Style.capVertices + 1;
    for (int k = 0; k <= steps; ++k) {
      const float angle =
          std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(steps);
      const glm::vec2 direction = side * std::cos(angle) + outward * std::sin(angle);
      // A positive distance marks the end cap, where u grows outwards; at the start cap it falls.
      const float along = halfWidth * std::sin(angle) * tileU * (distance > 0.0f ? 1.0f : -1.0f);
      // Measured against the left of travel in both caps, so v meets the strip's 1 on the left and
      // 0 on the right.
      const float v = 0.5f + 0.5f * glm::dot(direction, Perp(distance > 0.0f ? outward : -outward));
      m_Out.vertices.push_back({centre + glm::vec3(direction * halfWidth, 0.0f),
                                {u + along, v + m_Style.uvOffset.y},
                                color});
      if (k > 0) {
        const auto current = static_cast<uint32_t>(m_Out.vertices.size() - 1);
        m_Out.indices.insert(m_Out.indices.end(), {centreIndex, current - 1, current});
      }
    }
  }

  static glm::vec4 ToVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

  const std::vector<glm::vec3>& m_Points;
  const std::vector<size_t>& m_Sources;
  const LineStyle& m_Style;
  LineMesh& m_Out;
  std::vector<float> m_Lengths;
  /// Gradient keys inside the line (0..1), each given its own vertices.
  std::vector<float> m_KeyTimes;
  float m_Total = 0.0f;
  bool m_HasPointTimes = false;
};

}  // namespace

void BuildLine(std::span<const glm::vec3> points, const LineStyle& style, LineMesh& out) {
  out.vertices.clear();
  out.indices.clear();
  const CleanLine clean = CleanPoints(points, style.loop);
  if (clean.points.size() < 2) return;
  // Copied so that looping can be turned off without changing the caller's style.
  LineStyle adjusted = style;
  if (clean.points.size() < 3) adjusted.loop = false;  // two points cannot close a shape
  LineBuilder(clean, points.size(), adjusted, out).Build();
}

}  // namespace platform
