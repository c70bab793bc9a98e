/// @file CheckpointLayout: how a level's height is shared out among its checkpoints.
#pragma once

#include <vector>

/// The checkpoint spacing of a level and the marks of its progress bar. The authored spacing
/// is snapped down to the snapping step; as many whole spacings as fit share the level height
/// evenly (snapped again); the marks are the checkpoints below the goal as fractions of the
/// level height. Content that gives no spacing (a spacing, a snapping step or a level height of
/// 0 or less) or a level lower than its spacing has no checkpoint, logged: the spacing is the
/// level height (no checkpoint lies below the goal) and there are no marks. Nothing divides by
/// zero.
struct CheckpointLayout {
  /// Spacing between two checkpoints (the level manager's m_LevelCheckpointSize).
  int m_Spacing = 0;
  /// Stretches of m_Spacing from the start to the goal; 0 for a level of no height.
  int m_Count = 0;
  /// i × spacing / height for i = 1 … count − 1.
  std::vector<float> m_Marks;

  /// `levelHeight` and `authoredSpacing` in whole units. Content errors are logged with
  /// `levelIndex`.
  static CheckpointLayout Compute(int levelHeight, int authoredSpacing, int snapping, int levelIndex);
  /// `value` rounded down to a multiple of `step` (1 when below 1), held to the int range; 0
  /// for NaN.
  static int Snap(float value, int step);
};
