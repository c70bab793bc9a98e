/// @file DMIncrementalData: an upgrade whose price multiplier falls after each step.
#pragma once

#include "packages/incremental/IncrementalData.h"

#include <vector>

namespace IncrementalFramework {

/// An IncrementalData whose per-step price multiplier starts at m_PriceMultiplier and drops by
/// m_PriceMultiplierDecrease after each step, never below m_MinPriceMultiplier; the first steps
/// may have explicit prices instead. Its maximum step is the base record's, computed from
/// m_PriceMultiplier.
class DMIncrementalData : public IncrementalData {
 public:
  /// Floor of the per-step multiplier (with the defaults above the starting 1.07, so the
  /// multiplier is 1.07 for the first step and 1.08 after).
  float m_MinPriceMultiplier = 1.08f;
  /// Amount the multiplier drops after each step.
  float m_PriceMultiplierDecrease = 0.01f;
  /// Explicit prices of the first steps (empty: none). Later steps still use the formula from
  /// step 0, not from the last fixed price.
  std::vector<int> m_FixedPrices;

  void DescribeFields(platform::FieldList& fields) override;
  void OnValidate() override;

  /// The fixed price of the step when there is one; otherwise the base price multiplied step
  /// by step in single precision, floored once at the end, held to [0, 2147483647].
  int GetPriceAtStep(int step) const override;
};

}  // namespace IncrementalFramework
