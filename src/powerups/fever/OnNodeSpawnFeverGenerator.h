/// @file OnNodeSpawnFeverGenerator: fills the fever gauge as the player places nodes.
#pragma once

#include "powerups/fever/AFeverGenerator.h"

/// Fills the gauge by m_EnergyGeneratedPerNode for every node the player places.
class OnNodeSpawnFeverGenerator : public AFeverGenerator {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void InitEvents(FeverController& fever) override;

  float m_EnergyGeneratedPerNode = 12.5f;
};
