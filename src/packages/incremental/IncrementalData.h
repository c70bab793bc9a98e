/// @file IncrementalData: an upgrade whose price and value follow closed formulas per step.
#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/scene/Signal.h"

#include <string>

namespace IncrementalFramework {

/// One upgrade: a step stored in the preference store under m_Key, a value that grows linearly
/// with the step and a price that grows geometrically. Prices and values are computed in single
/// precision as authored tables expect; a price never leaves [0, 2147483647].
///
/// The step lives only in the preference store, so every reader sees a change at once; the
/// record itself is a shared asset and its events keep their listeners for the run.
class IncrementalData : public platform::DataAsset {
 public:
  /// Raised after any record's step was set.
  static platform::Signal<IncrementalData&>& onIncremented();
  /// Raised after this record's step was set (before onIncremented).
  platform::Signal<IncrementalData&> onInstanceIncremented;

  /// Preference key under which the current step is stored.
  std::string m_Key = "MyIncrementalValue";
  /// Value at step 0.
  float m_BaseValue = 1.0f;
  /// Value added per step.
  float m_ValueIncrementationPerStep = 1.0f;
  /// Last reachable step; negative: the largest step whose value and price still fit.
  int m_MaxStep = -1;
  /// Price of the step bought from step 0.
  int m_BasePrice = 100;
  /// Price growth factor per step.
  float m_PriceMultiplier = 1.07f;

  void DescribeFields(platform::FieldList& fields) override;
  /// Logs content that cannot make a sensible upgrade (empty key, negative price, a multiplier
  /// of 0 or less); the values are kept, prices are held at 0 and above where they are read.
  void OnValidate() override;

  const std::string& Key() const { return m_Key; }
  /// The stored step; 0 when absent. A stored value that is not a whole number (a damaged
  /// file) reads as 0 with a warning, a negative one as 0.
  int GetCurrentStep() const;
  /// Price of the next step (the price at the current step).
  virtual int GetPrice() const;
  /// floor(m_BasePrice × m_PriceMultiplier^step) in single precision, held to [0, 2147483647].
  virtual int GetPriceAtStep(int step) const;
  virtual float GetCurrentValue() const;
  /// m_BaseValue + m_ValueIncrementationPerStep × step, in single precision.
  virtual float GetValueAtStep(int step) const;
  /// m_MaxStep when set, else the smaller of the last step whose value fits in a float and the
  /// last whose price fits in an int (2147483647 when neither bounds it).
  virtual int GetMaxStep() const;
  bool IsMaxStep() const;

  /// The current balance pays the next step, and there is one.
  bool IsNextStepBuyable() const;
  bool IsNextStepBuyable(int currency) const;

  /// Spends the price from the balance, then steps up; logs and changes nothing when the step
  /// is not buyable.
  void Buy();
  /// One step up, or a warning at the last step.
  void IncrementStep();
  /// Stores `step` (held to 0 .. GetMaxStep(), a step above the last logged) and raises the
  /// events.
  void SetStep(int step);
  /// Forgets the stored step, raising no event.
  void ResetStep();

 protected:
  /// A price computed as a float, as an int: floored, saturated at 2147483647, never negative.
  static int PriceFromFloat(float price);
};

}  // namespace IncrementalFramework
