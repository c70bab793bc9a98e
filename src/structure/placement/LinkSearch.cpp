/// @file LinkSearch: one pass for the nodes in reach, then the sectors in order.
#include "structure/placement/LinkSearch.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Mathf = platform::Mathf;

void LinkSearch::Find(std::span<const LinkSearchSlot> slots, int index, glm::vec2 position,
                      int maxCount, const SightCheck& isClear, std::vector<int>& candidates) {
  candidates.clear();
  if (maxCount <= 0) return;
  CollectInReach(slots, index, position);
  // Nodes are ordered by (distance, slot), so the first free, clear node in a sector is the one
  // a full scan of the sector would keep: strictly nearer wins, the lower slot on a tie.
  for (int sector = 0; sector < c_SectorCount; ++sector) {
    if (static_cast<int>(candidates.size()) >= maxCount) break;
    const float start = SectorStart(sector);
    for (InRange& node : m_InRange) {
      if (node.m_Taken || !InSector(node.m_Angle, start)) continue;
      if (!IsClear(node, slots, position, isClear)) continue;
      node.m_Taken = true;
      candidates.push_back(node.m_Slot);
      break;
    }
  }
  const bool inSlots = index >= 0 && static_cast<std::size_t>(index) < slots.size();
  const bool draggedIsGoal = inSlots && slots[static_cast<std::size_t>(index)].m_Exists &&
                             slots[static_cast<std::size_t>(index)].m_IsGoal;
  if (OnlyGoalCandidates(draggedIsGoal, candidates, [slots](int slot) {
        return slots[static_cast<std::size_t>(slot)].m_IsGoal;
      })) {
    candidates.clear();
  }
}

float LinkSearch::SectorAngle(glm::vec2 direction) {
  // The unsigned angle to +x: |+x| is 1, so the normalised dot product is x / |direction|.
  const float length = std::sqrt(SqrLength(direction));
  if (!(length >= 1e-15f)) return 0.0f;
  const float cosine = Mathf::Clamp(direction.x / length, -1.0f, 1.0f);
  const float angle = std::acos(cosine) * Mathf::Rad2Deg;
  // cross(direction, +x).z is -y; zero counts as positive, so level directions stay in 0..180.
  const float signedAngle = -direction.y >= 0.0f ? angle : -angle;
  // A direction so nearly level that its angle rounds to 0 has a signed angle of -0, which is
  // not negative: it counts as level (0), not as 180. Adding 0 turns -0 into +0.
  return signedAngle < 0.0f ? 180.0f - signedAngle : signedAngle + 0.0f;
}

void LinkSearch::CollectInReach(std::span<const LinkSearchSlot> slots, int index,
                                glm::vec2 position) {
  m_InRange.clear();
  const int count = static_cast<int>(slots.size());
  for (int slot = 0; slot < count; ++slot) {
    const LinkSearchSlot& other = slots[static_cast<std::size_t>(slot)];
    const glm::vec2 offset = other.m_Position - position;
    // Most slots of a tower are far above or below (or, in a wide level, to the side): one
    // axis tells. Exact, because the rounded sum of two squares is never below either square.
    if (offset.y * offset.y > c_RealMaxSqrDist || offset.x * offset.x > c_RealMaxSqrDist) continue;
    if (!other.m_Exists || slot == index) continue;
    const float sqrDistance = SqrLength(offset);
    if (!InReach(sqrDistance)) continue;
    m_InRange.push_back({sqrDistance, slot, 0.0f, Sight::UNKNOWN, false});
  }
  // The angle only for the few nodes in reach; acos is the costly part of the scan.
  for (InRange& node : m_InRange) {
    node.m_Angle = SectorAngle(slots[static_cast<std::size_t>(node.m_Slot)].m_Position - position);
  }
  std::sort(m_InRange.begin(), m_InRange.end(), [](const InRange& a, const InRange& b) {
    if (a.m_SqrDistance != b.m_SqrDistance) return a.m_SqrDistance < b.m_SqrDistance;
    return a.m_Slot < b.m_Slot;
  });
}

bool LinkSearch::IsClear(InRange& node, std::span<const LinkSearchSlot> slots, glm::vec2 position,
                         const SightCheck& isClear) {
  if (node.m_Sight == Sight::UNKNOWN) {
    const bool clear =
        !isClear || isClear(position, slots[static_cast<std::size_t>(node.m_Slot)].m_Position);
    node.m_Sight = clear ? Sight::CLEAR : Sight::BLOCKED;
  }
  return node.m_Sight == Sight::CLEAR;
}
