/// @file BoundarySettings: how one side of a composed level is broken into pieces and holes.
#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace platform {
class FieldList;
}

/// One side of a composed level (floor, ceiling or a wall): its thickness and how it is broken.
struct BoundarySettings {
  bool m_Active = true;
  /// Thickness of the side's band, world units.
  float m_Size = 1.0f;
  /// Cap on the number of holes; below 1 means no cap.
  int m_MaxHoles = 0;
  /// Cap on the number of pieces; below 1 means no cap.
  int m_MaxGrounds = 0;
  /// Hole length range (min, max), world units.
  glm::vec2 m_HoleSize{0.0f, 0.0f};
  /// All holes one length and all pieces one length.
  bool m_RegularHoles = false;

  /// m_Size when active, else 0.
  float GetSize() const { return m_Active ? m_Size : 0.0f; }
  void DescribeFields(platform::FieldList& fields);
};

/// How a side of length E is cut: the pieces' spans from the side's low end, in order, and the
/// holes between them. Drawn with the engine's generator.
struct BoundaryLayout {
  struct Span {
    float offset = 0.0f;
    float length = 0.0f;
  };
  int minHoles = 0;
  int maxHoles = 0;
  std::vector<float> holes;
  /// Pieces asked for: one more than the holes, capped by m_MaxGrounds. An irregular side may
  /// end sooner, when its pieces have used up its length.
  int plannedPieces = 0;
  /// Piece lengths as drawn (a 0 length adds nothing).
  std::vector<float> pieces;
  bool startsWithHole = false;
  /// The pieces' spans, in order along the side.
  std::vector<Span> spans;

  /// The hole count range for a side of length `extent`. Both sizes 0 or less: no holes. One
  /// size 0 or less is a content error: both bounds come from the positive one (logged).
  static void HoleCountRange(const BoundarySettings& settings, float extent, int& minHoles, int& maxHoles,
                             const char* side = "");
  /// The whole cut. Holes drawn longer together than 85 % of the side are shortened in
  /// proportion, so pieces always remain. `side` names the side in the log.
  static BoundaryLayout Make(const BoundarySettings& settings, float extent, const char* side = "");
};
