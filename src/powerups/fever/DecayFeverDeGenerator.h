/// @file DecayFeverDeGenerator: drains the fever gauge while the player hesitates.
#pragma once

#include "core/tuning/MinMaxValueBasedOnRequirement.h"
#include "powerups/fever/AFeverGenerator.h"

#include <limits>

/// Drains m_DecayByTime(seconds since the last validated node) energy a second while the gauge
/// gathers. Any validation (the player's or the game's) restarts the wait.
class DecayFeverDeGenerator : public AFeverGenerator {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void InitEvents(FeverController& fever) override;
  void Tick() override;

  MinMaxValueBasedOnRequirement m_DecayByTime;
  /// Game time of the last validation; before any, the drain runs at its unlimited-wait rate.
  float m_TimeSinceLastBall = -std::numeric_limits<float>::infinity();
};
