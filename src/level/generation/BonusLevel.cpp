/// @file BonusLevel: its height from the curve.
#include "level/generation/BonusLevel.h"

#include "platform/scene/FieldList.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Turns the curve's value for a level index into a whole height.
void BonusLevel::DescribeFields(platform::FieldList& fields) {
  ExoticLevel::DescribeFields(fields);
  fields.Add("m_LevelHeight", m_LevelHeight);
}

int BonusLevel::GetLevelHeight(int levelIndex, int) const {
  const double height = std::ceil(static_cast<double>(m_LevelHeight.GetValue(static_cast<float>(levelIndex))));
  // NaN must go before the cast, since clamp would let it through and converting it to int is
  // undefined. A value of 12.1 becomes 13.
  if (std::isnan(height)) return 0;
  return static_cast<int>(std::clamp(height, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}
