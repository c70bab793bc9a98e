/*
 * Keeps one upgrade's progress as a single step number in the preference store and derives price,
 * value and limit from it on each call. Buy checks the step and the balance, spends the coins, and
 * goes through IncrementStep to SetStep, which stores the step and raises the events. The price,
 * value and maximum are virtual, so a subclass that overrides GetPriceAtStep also changes what
 * GetPrice reports and what Buy charges.
 */
#include "packages/incremental/IncrementalData.h"

#include "packages/incremental/IncrementalCurrency.h"
#include "platform/log/Log.h"
#include "platform/math/Rounding.h"
#include "platform/persist/Prefs.h"
#include "platform/scene/FieldList.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace IncrementalFramework {
namespace {

/// A bound on the step as a float or double, as an int: NaN, infinite or past the int range is
/// no bound. A negative bound comes from a value or price that moves away from its limit (a
/// negative increment, a multiplier below 1), which never reaches it: no bound either.
template <class Real>
int StepBound(Real bound) {
  // These tests must come before the cast, since converting NaN or an out-of-range value to int is
  // undefined. The limit is 2^31 because a float cannot hold 2147483647 exactly.
  if (!std::isfinite(bound) || bound >= static_cast<Real>(2147483648.0) || bound < 0) return INT_MAX;
  return static_cast<int>(bound);
}

}  // namespace

platform::Signal<IncrementalData&>& IncrementalData::onIncremented() {
  static platform::Signal<IncrementalData&> s_Signal;
  return s_Signal;
}

void IncrementalData::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Key", m_Key);
  fields.Add("m_BaseValue", m_BaseValue);
  fields.Add("m_ValueIncrementationPerStep", m_ValueIncrementationPerStep);
  fields.Add("m_MaxStep", m_MaxStep);
  fields.Add("m_BasePrice", m_BasePrice);
  fields.Add("m_PriceMultiplier", m_PriceMultiplier);
}

void IncrementalData::OnValidate() {
  if (m_Key.empty()) platform::Log::Error("{}: field 'm_Key' is empty; the step is stored under an empty key", GetPath());
  if (m_BasePrice < 0) {
    platform::Log::Warning("{}: field 'm_BasePrice' is {}; its prices read as 0", GetPath(), m_BasePrice);
  }
  // Written as a negated comparison so that NaN, which fails every ordering test, is reported too.
  if (!(m_PriceMultiplier > 0.0f)) {
    platform::Log::Warning("{}: field 'm_PriceMultiplier' is {}, which makes no growing price", GetPath(),
                           m_PriceMultiplier);
  }
}

int IncrementalData::GetCurrentStep() const {
  const int step = platform::Prefs::GetInt(m_Key, 0);
  if (step >= 0) return step;
  // SetStep never stores a negative step: only a damaged file holds one.
  platform::Log::Warning("'{}' holds the step {}; reading 0", m_Key, step);
  return 0;
}

int IncrementalData::GetPrice() const { return GetPriceAtStep(GetCurrentStep()); }

int IncrementalData::PriceFromFloat(float price) {
  return std::max(0, platform::FloorToInt(price));
}

// With the defaults, step 2 gives 100 × 1.1449 = 114.49, read as 114. The step is cast to float to
// select the float overload of std::pow; an int exponent would compute in double and could floor
// to another price.
int IncrementalData::GetPriceAtStep(int step) const {
  return PriceFromFloat(static_cast<float>(m_BasePrice) *
                        std::pow(m_PriceMultiplier, static_cast<float>(step)));
}

float IncrementalData::GetCurrentValue() const { return GetValueAtStep(GetCurrentStep()); }

float IncrementalData::GetValueAtStep(int step) const {
  return m_BaseValue + m_ValueIncrementationPerStep * static_cast<float>(step);
}

// The value bound solves base + increment × step for the largest float, and the price bound solves
// base × multiplier^step for the int maximum by logarithms. With the defaults the price bound is
// log(21474836) / log(1.07), about 249.5, so 249, while the value bound is far past the int range
// and drops out. A zero increment, a zero base price or a multiplier of 1 leads to an infinite
// quotient, which StepBound treats as no bound.
int IncrementalData::GetMaxStep() const {
  if (m_MaxStep >= 0) return m_MaxStep;
  const float valueBound = std::floor((3.4028235e38f - m_BaseValue) / m_ValueIncrementationPerStep);
  const float quotient = static_cast<float>(INT_MAX) / static_cast<float>(m_BasePrice);
  const double priceBound =
      std::floor(std::log(static_cast<double>(quotient)) / std::log(static_cast<double>(m_PriceMultiplier)));
  return std::min(StepBound(valueBound), StepBound(priceBound));
}

// Uses >= because a stored step can exceed the maximum, for instance after m_MaxStep was lowered
// in the data.
bool IncrementalData::IsMaxStep() const { return GetCurrentStep() >= GetMaxStep(); }

bool IncrementalData::IsNextStepBuyable() const {
  return IsNextStepBuyable(IncrementalCurrency::GetCurrency());
}

// A balance equal to the price is enough: 100 coins buy a step that costs 100.
bool IncrementalData::IsNextStepBuyable(int currency) const {
  return GetCurrentStep() < GetMaxStep() && currency >= GetPrice();
}

void IncrementalData::Buy() {
  const int currency = IncrementalCurrency::GetCurrency();
  if (!IsNextStepBuyable(currency)) {
    platform::Log::Warning("Cannot buy next step of the incremental value (currency: {}, price: {})",
                           currency, GetPrice());
    return;
  }
  // Coins first: listeners of the balance still see the old step.
  IncrementalCurrency::AddCurrency(-GetPrice(), -1);
  // Must follow the spending: GetPrice depends on the stored step, so after this call it returns
  // the next price, 107 instead of 100 with the defaults.
  IncrementStep();
}

void IncrementalData::IncrementStep() {
  const int current = GetCurrentStep();
  const int maximum = GetMaxStep();
  if (current >= maximum) {
    platform::Log::Warning("Trying to increment beyond max step of {}", maximum);
    return;
  }
  // Cannot overflow, because current is below maximum, which is at most the int maximum.
  SetStep(current + 1);
}

void IncrementalData::SetStep(int step) {
  const int maximum = GetMaxStep();
  if (step > maximum) {
    platform::Log::Warning(
        "Trying to increment beyond max step of {}. The step will be clamped to this value.", maximum);
    step = maximum;
  }
  // Stored before the events, so listeners that call GetCurrentStep read the new step. The events
  // are raised even when the clamped step equals the old one.
  platform::Prefs::SetInt(m_Key, std::max(step, 0));
  onInstanceIncremented.Invoke(*this);
  onIncremented().Invoke(*this);
}

void IncrementalData::ResetStep() { platform::Prefs::DeleteKey(m_Key); }

}  // namespace IncrementalFramework
