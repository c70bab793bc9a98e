#include "packages/incremental/DMIncrementalData.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace IncrementalFramework {
namespace {

constexpr float c_TwoPow31 = 2147483648.0f;

/// p × m^remaining by repeated products, for a multiplier that no longer changes. Walking stops
/// as soon as the floored result is known (past the int range and not shrinking, below 1 and
/// not growing), so a step far beyond any price that fits costs a few products, not one per
/// step.
float WalkSettled(float price, float multiplier, int remaining) {
  const float magnitude = std::fabs(multiplier);
  for (int i = 0; i < remaining; ++i) {
    if (std::isnan(price) || price == 0.0f) return price;
    if (magnitude == 1.0f) return multiplier < 0.0f && (remaining - i) % 2 == 1 ? -price : price;
    const float size = std::fabs(price);
    if (magnitude <= 1.0f && size < 1.0f) return 0.0f;
    if (magnitude >= 1.0f && size >= c_TwoPow31) {
      // Every further product keeps the size; a negative multiplier flips the sign each step.
      const bool flips = multiplier < 0.0f && (remaining - i) % 2 == 1;
      return (price > 0.0f) != flips ? c_TwoPow31 : -c_TwoPow31;
    }
    price *= multiplier;
  }
  return price;
}

}  // namespace

void DMIncrementalData::DescribeFields(platform::FieldList& fields) {
  IncrementalData::DescribeFields(fields);
  fields.Add("m_MinPriceMultiplier", m_MinPriceMultiplier);
  fields.Add("m_PriceMultiplierDecrease", m_PriceMultiplierDecrease);
  fields.Add("m_FixedPrices", m_FixedPrices);
}

void DMIncrementalData::OnValidate() {
  IncrementalData::OnValidate();
  for (std::size_t i = 0; i < m_FixedPrices.size(); ++i) {
    if (m_FixedPrices[i] < 0) {
      platform::Log::Warning("{}: m_FixedPrices[{}] is {}; that price reads as 0", GetPath(), i,
                             m_FixedPrices[i]);
    }
  }
}

int DMIncrementalData::GetPriceAtStep(int step) const {
  if (step >= 0 && static_cast<std::size_t>(step) < m_FixedPrices.size()) {
    return std::max(0, m_FixedPrices[static_cast<std::size_t>(step)]);
  }
  float price = static_cast<float>(m_BasePrice);
  float multiplier = m_PriceMultiplier;
  // Whether every multiplier from here on stays at 1 or above (or at 1 or below): then a price
  // past the int range (or below 1) can only stay there.
  const bool neverBelowOne = m_MinPriceMultiplier >= 1.0f;
  const bool neverAboveOne = m_MinPriceMultiplier <= 1.0f && m_PriceMultiplierDecrease >= 0.0f;
  for (int i = 0; i < step; ++i) {
    if (neverBelowOne && multiplier >= 1.0f && price >= c_TwoPow31) return PriceFromFloat(price);
    if (neverAboveOne && multiplier <= 1.0f && price >= 0.0f && price < 1.0f) return 0;
    price *= multiplier;
    const float next = std::max(multiplier - m_PriceMultiplierDecrease, m_MinPriceMultiplier);
    if (next == multiplier) return PriceFromFloat(WalkSettled(price, multiplier, step - i - 1));
    if (std::isnan(price)) break;
    multiplier = next;
  }
  return PriceFromFloat(price);
}

}  // namespace IncrementalFramework
