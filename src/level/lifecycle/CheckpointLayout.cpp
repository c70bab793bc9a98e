/// @file CheckpointLayout: the spacing, the count and the marks.
#include "level/lifecycle/CheckpointLayout.h"

#include "platform/log/Log.h"

#include <cmath>
#include <limits>

// Divides a level's height into checkpoint intervals that are multiples of the snapping step.
// Compute snaps the authored spacing down, counts how often it fits, spreads that count over the
// height and stores the inner boundaries as fractions of it. Unusable input is logged and returns
// early without marks.
int CheckpointLayout::Snap(float value, int step) {
  const int s = step >= 1 ? step : 1;
  if (std::isnan(value)) return 0;
  // Rounds towards minus infinity: with step 5, 17.5 gives 15 and -3 gives -5.
  const double snapped = static_cast<double>(s) * std::floor(static_cast<double>(value) / s);
  if (snapped < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (snapped > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(snapped);
}

CheckpointLayout CheckpointLayout::Compute(int levelHeight, int authoredSpacing, int snapping, int levelIndex) {
  CheckpointLayout layout;
  if (levelHeight <= 0) {
    platform::Log::Warning("Level {} is {} high: it has no checkpoint before the goal, and no progress to show",
                         levelIndex, levelHeight);
    return layout;
  }
  // Set before the checks below, so their early returns leave one interval spanning the whole
  // level.
  layout.m_Spacing = levelHeight;
  layout.m_Count = 1;
  if (snapping < 1) {
    platform::Log::Warning("Level {}: the checkpoint snapping step {} is not a positive step; it has no checkpoint "
                           "before the goal",
                           levelIndex, snapping);
    return layout;
  }
  const int spacing = Snap(static_cast<float>(authoredSpacing), snapping);
  if (spacing <= 0) {
    platform::Log::Warning("Level {}: the checkpoint spacing {} snaps to {}; it has no checkpoint before the goal",
                         levelIndex, authoredSpacing, spacing);
    return layout;
  }
  const int count = levelHeight / spacing;
  if (count < 1) {
    platform::Log::Warning("Level {} is {} high, below its checkpoint spacing {}: it has no checkpoint before the goal",
                           levelIndex, levelHeight, spacing);
    return layout;
  }
  layout.m_Count = count;
  // Height 110, spacing 32 and step 5: 32 snaps to 30, which fits 3 times; 110 / 3 snaps to 35,
  // with marks at 35/110 and 70/110.
  layout.m_Spacing = Snap(static_cast<float>(levelHeight) / static_cast<float>(count), snapping);
  for (int i = 1; i < count; ++i) {
    layout.m_Marks.push_back(static_cast<float>(i) * static_cast<float>(layout.m_Spacing) /
                             static_cast<float>(levelHeight));
  }
  return layout;
}
