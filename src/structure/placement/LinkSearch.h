/// @file LinkSearch: the nodes a placed node would link to, found sector by sector.
#pragma once

#include "structure/placement/LinkSearchConstants.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

/// One node slot as the search sees it: empty, or a node's planar position and whether it is a
/// goal node. The node manager fills one per slot, in slot order, from its parallel lists.
struct LinkSearchSlot {
  glm::vec2 m_Position{0.0f, 0.0f};
  bool m_Exists = false;
  bool m_IsGoal = false;

  static LinkSearchSlot Empty() { return {}; }
  static LinkSearchSlot Node(glm::vec2 position, bool isGoal = false) {
    return {position, true, isGoal};
  }
};

/// The link search of a dragged node. Around the node the plane is cut into 16 sectors of
/// 22.5 degrees, scanned from 0 (right) downwards to the left and then up; in each sector the
/// nearest node within reach whose connecting line is clear becomes a candidate (the lower slot
/// on equal distances), each node at most once, until the maximum count is reached. A node that
/// is not a goal node is never linked to goal nodes alone.
///
/// The result is exactly that of scanning every slot once per sector. Instead the search makes
/// one pass over the slots for the nodes in reach, orders them by (squared distance, slot), and
/// gives each sector the first one that lies in it, is not taken yet and is clear. The sight
/// test runs at most once per node and search, and only for nodes the scan would also have
/// tested; it must be a pure query of the world (a ray cast), so fewer calls change nothing.
/// Buffers are kept between searches, so a search every frame allocates nothing once warm.
class LinkSearch : public LinkSearchConstants {
 public:
  /// True when the line from `from` to `to` is clear; an empty function counts every line clear.
  using SightCheck = std::function<bool(glm::vec2 from, glm::vec2 to)>;

  /// Replaces `candidates` with the slot indices `position` would link to, in sector order.
  /// `index` is the dragged node's own slot, never its own candidate and whose goal flag decides
  /// the goal rule; an index outside `slots` stands for a node not in any slot (not a goal).
  void Find(std::span<const LinkSearchSlot> slots, int index, glm::vec2 position, int maxCount,
            const SightCheck& isClear, std::vector<int>& candidates);

  /// The sector angle in degrees of the planar direction `direction` from the dragged node: a
  /// direction level with or below the node gives 0 (right) through 90 (straight down) to 180
  /// (left); one above gives 180 (right) through 270 (straight up) to 360 (left). Computed as
  /// the engine's signed angle from `direction` to +x about +z, in float: the angle is the acos
  /// of the clamped normalised dot product in degrees; its sign is that of the cross product's
  /// z (-direction.y), zero counting as positive; a negative angle a becomes 180 - a. A zero
  /// direction gives 0.
  static float SectorAngle(glm::vec2 direction);
  /// Squared planar length, in the one evaluation order every search uses.
  static float SqrLength(glm::vec2 offset) { return offset.x * offset.x + offset.y * offset.y; }
  /// Whether a squared distance lies in the search's reach [1, 24.25], both ends included.
  static bool InReach(float sqrDistance) {
    return sqrDistance >= c_DefaultMinSqrDistance && sqrDistance <= c_RealMaxSqrDist;
  }
  /// Whether `angle` lies in the sector starting at `start` degrees, both bounds included, so a
  /// node on a boundary is considered by both sectors.
  static bool InSector(float angle, float start) {
    return start <= angle && angle <= start + c_DefaultDetectionAngleRange;
  }
  /// The start angle of sector `sector` (0 to 15).
  static float SectorStart(int sector) {
    return static_cast<float>(sector) * c_DefaultDetectionAngleRange;
  }
  /// Whether the goal rule empties `candidates`: the dragged node is not a goal node and every
  /// one of its (at least one) candidates is, as `isGoal(slot)` tells.
  template <class IsGoal>
  static bool OnlyGoalCandidates(bool draggedIsGoal, const std::vector<int>& candidates,
                                 IsGoal isGoal) {
    return !draggedIsGoal && !candidates.empty() &&
           std::all_of(candidates.begin(), candidates.end(), isGoal);
  }

 private:
  enum class Sight : std::uint8_t { UNKNOWN, CLEAR, BLOCKED };
  /// A node in reach of the current search.
  struct InRange {
    float m_SqrDistance;
    int m_Slot;
    float m_Angle;
    Sight m_Sight;
    bool m_Taken;
  };

  void CollectInReach(std::span<const LinkSearchSlot> slots, int index, glm::vec2 position);
  bool IsClear(InRange& node, std::span<const LinkSearchSlot> slots, glm::vec2 position,
               const SightCheck& isClear);

  std::vector<InRange> m_InRange;
};
