/// @file The link search in its plainest form, step by step as the rule reads: every slot
/// scanned once per sector. The oracle for the live search's tests and benchmark.
#pragma once

#include "structure/placement/LinkSearch.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace structuretest {

/// The signed angle from `from` to `to` about `axis` in degrees, the engine way, in float:
/// acos of the clamped normalised dot product, the sign of the cross product along the axis,
/// zero counting as positive.
inline float ReferenceSignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
  const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  float angle = 0.0f;
  if (denominator >= 1e-15f) {
    const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    angle = std::acos(cosine) * (1.0f / (3.14159265358979f * 2.0f / 360.0f));
  }
  const glm::vec3 cross = glm::cross(from, to);
  const float side = axis.x * cross.x + axis.y * cross.y + axis.z * cross.z;
  return side >= 0.0f ? angle : -angle;
}

/// The sector angle: the signed angle from the offset to +x about +z; a negative one a becomes
/// 180 - a.
inline float ReferenceSectorAngle(glm::vec2 offset) {
  const float a =
      ReferenceSignedAngle({offset.x, offset.y, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
  return a < 0.0f ? 180.0f - a : a;
}

/// Fills `buffer` by the plain scan: for each sector start h = 0, 22.5, ... 337.5, every
/// slot other than `index`, existing and not yet in the buffer, with 1 <= q <= 24.25 (q the
/// squared planar distance) and h <= theta <= h + 22.5, whose line is clear and whose q is
/// strictly below the sector's best so far, becomes the sector's best; the best is appended
/// while the buffer holds fewer than `maxCount`. Then a node that is not a goal node loses
/// candidates that are all goal nodes.
inline void ReferenceLinkSearch(std::span<const LinkSearchSlot> slots, int index,
                                glm::vec2 position, int maxCount,
                                const LinkSearch::SightCheck& isClear, std::vector<int>& buffer) {
  buffer.clear();
  const int count = static_cast<int>(slots.size());
  for (int sector = 0; sector < 16; ++sector) {
    const float h = static_cast<float>(sector) * 22.5f;
    int best = -1;
    float bestSqr = 0.0f;
    for (int slot = 0; slot < count; ++slot) {
      const LinkSearchSlot& other = slots[static_cast<std::size_t>(slot)];
      if (slot == index || !other.m_Exists) continue;
      if (std::find(buffer.begin(), buffer.end(), slot) != buffer.end()) continue;
      const glm::vec2 d = other.m_Position - position;
      const float q = d.x * d.x + d.y * d.y;
      if (!(1.0f <= q && q <= 24.25f)) continue;
      const float theta = ReferenceSectorAngle(d);
      if (!(h <= theta && theta <= h + 22.5f)) continue;
      const bool clear = !isClear || isClear(position, other.m_Position);
      if (clear && (best < 0 || q < bestSqr)) {
        best = slot;
        bestSqr = q;
      }
    }
    if (best >= 0 && static_cast<int>(buffer.size()) < maxCount) buffer.push_back(best);
  }
  const bool selfIsGoal = index >= 0 && index < count &&
                          slots[static_cast<std::size_t>(index)].m_Exists &&
                          slots[static_cast<std::size_t>(index)].m_IsGoal;
  if (!selfIsGoal && !buffer.empty() && std::all_of(buffer.begin(), buffer.end(), [&](int slot) {
        return slots[static_cast<std::size_t>(slot)].m_IsGoal;
      })) {
    buffer.clear();
  }
}

}  // namespace structuretest
