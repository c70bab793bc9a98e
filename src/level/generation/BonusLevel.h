/// @file BonusLevel: an exotic level whose height follows a curve of the level index.
#pragma once

#include "core/tuning/MinMaxValueBasedOnRequirement.h"
#include "level/generation/ExoticLevel.h"

/// A bonus level: its height is m_LevelHeight's value for the level index, rounded up; its
/// settings mark it as a bonus (no power-ups, no failing by height or supply).
class BonusLevel : public ExoticLevel {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  int GetLevelHeight(int levelIndex, int maxLevel) const override;

  MinMaxValueBasedOnRequirement m_LevelHeight;
};
