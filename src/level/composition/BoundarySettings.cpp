/// @file BoundarySettings: the hole count, the lengths and the order of a side's pieces.
#include "level/composition/BoundarySettings.h"

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/scene/FieldList.h"

#include <algorithm>
#include <cmath>

void BoundarySettings::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Active", m_Active);
  fields.Add("m_Size", m_Size);
  fields.Add("m_MaxHoles", m_MaxHoles);
  fields.Add("m_MaxGrounds", m_MaxGrounds);
  fields.Add("m_HoleSize", m_HoleSize);
  fields.Add("m_RegularHoles", m_RegularHoles);
}

namespace {

/// The most of a side its holes may take.
constexpr float c_MaxHoleShare = 0.85f;

/// The hole sizes as used: one non-positive bound takes the other's value.
glm::vec2 UsableHoleSizes(const BoundarySettings& settings, const char* side, bool report) {
  glm::vec2 sizes = settings.m_HoleSize;
  const bool lowBad = !(sizes.x > 0.0f);
  const bool highBad = !(sizes.y > 0.0f);
  if (lowBad != highBad) {
    const float positive = lowBad ? sizes.y : sizes.x;
    if (report) {
      platform::Log::Warning("LevelComposition: the {} side's hole sizes ({}, {}) have one bound of 0 or less; both are taken as {}",
                             side, sizes.x, sizes.y, positive);
    }
    sizes = {positive, positive};
  }
  if (sizes.x > sizes.y) std::swap(sizes.x, sizes.y);
  return sizes;
}

}  // namespace

void BoundaryLayout::HoleCountRange(const BoundarySettings& settings, float extent, int& minHoles, int& maxHoles,
                                    const char* side) {
  minHoles = maxHoles = 0;
  if (!(settings.m_HoleSize.x > 0.0f) && !(settings.m_HoleSize.y > 0.0f)) return;
  const glm::vec2 sizes = UsableHoleSizes(settings, side, true);
  const float usable = 0.85f * std::max(extent, 0.0f);
  minHoles = platform::Mathf::FloorToInt(usable / std::max(sizes.y, 0.001f));
  maxHoles = platform::Mathf::FloorToInt(usable / std::max(sizes.x, 0.001f));
  if (settings.m_MaxHoles >= 1) {
    minHoles = std::min(minHoles, settings.m_MaxHoles);
    maxHoles = std::min(maxHoles, settings.m_MaxHoles);
  }
}

BoundaryLayout BoundaryLayout::Make(const BoundarySettings& settings, float extent, const char* side) {
  BoundaryLayout layout;
  HoleCountRange(settings, extent, layout.minHoles, layout.maxHoles, side);
  if (layout.minHoles == 0 && layout.maxHoles == 0) {
    layout.pieces = {extent};
    layout.spans = {{0.0f, extent}};
    return layout;
  }
  const glm::vec2 sizes = UsableHoleSizes(settings, side, false);
  const int h = platform::Random::RangeInclusive(layout.minHoles, layout.maxHoles);
  int g = h + 1;
  if (settings.m_MaxGrounds >= 1) g = std::min(g, settings.m_MaxGrounds);
  layout.plannedPieces = g;

  if (settings.m_RegularHoles) {
    float r = platform::Random::Range(sizes.x, sizes.y);
    // The count's upper bound comes from the smaller size: that many of the larger would cover
    // more than the side. The holes keep 15 % of it for the pieces.
    if (h > 0 && static_cast<float>(h) * r > c_MaxHoleShare * extent) r = c_MaxHoleShare * extent / static_cast<float>(h);
    layout.holes.assign(static_cast<std::size_t>(h), r);
    layout.pieces.assign(static_cast<std::size_t>(g), (extent - static_cast<float>(h) * r) / static_cast<float>(g));
  } else {
    float sum = 0.0f;
    for (int i = 0; i < h; ++i) {
      layout.holes.push_back(platform::Random::Range(sizes.x, sizes.y));
      sum += layout.holes.back();
    }
    if (sum > c_MaxHoleShare * extent && sum > 0.0f) {
      const float scale = c_MaxHoleShare * extent / sum;
      for (float& hole : layout.holes) hole *= scale;
      sum = c_MaxHoleShare * extent;
    }
    float remaining = extent - sum;
    const float minimum = std::max(0.2f * (extent - sum), 0.05f * extent);
    for (int j = 0;; ++j) {
      if (j >= g) break;
      if (j >= h) {
        layout.pieces.push_back(remaining);
        g = j + 1;
        break;
      }
      float piece = remaining;
      if (j < g - 1) {
        // The range is reversed once less than the minimum remains: the piece takes what is left,
        // never more, so no piece overruns the side.
        piece = minimum <= remaining ? platform::Random::Range(minimum, remaining) : remaining;
      }
      layout.pieces.push_back(piece);
      remaining -= piece;
      if (remaining <= 0.0f) {
        g = j + 1;
        break;
      }
    }
  }

  layout.startsWithHole = g < h || (g == h && platform::Random::value() < 0.5f);
  float offset = 0.0f;
  std::size_t nextHole = 0;
  if (layout.startsWithHole && !layout.holes.empty()) {
    offset = layout.holes[0];
    nextHole = 1;
  }
  for (const float p : layout.pieces) {
    if (!(p > 0.0f)) continue;
    layout.spans.push_back({offset, p});
    offset += p;
    if (nextHole < layout.holes.size()) offset += layout.holes[nextHole++];
  }
  return layout;
}
