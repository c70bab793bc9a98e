/// @file LevelStatus: what the phase machine and the interstitial gate read of the level manager.
#pragma once

/// Implemented by the level manager: the level in play and how its last attempt went.
class LevelStatus {
 public:
  virtual ~LevelStatus() = default;
  /// Index of the level in play, from 0.
  virtual int GetLevelIndex() const = 0;
  /// The level's settings mark it as a bonus level.
  virtual bool IsBonusLevel() const = 0;
  /// The last failure was running out of nodes.
  virtual bool IsDeadByNodes() const = 0;
  /// The player has revived in this level.
  virtual bool IsRevived() const = 0;
  /// Greatest structure height reached in this level, in whole units.
  virtual int GetMaxReachedHeight() const = 0;
  /// The level setup's starting height, in whole units.
  virtual int GetStartingLevelHeight() const = 0;
  /// Replays the current level.
  virtual void ResetLevel() = 0;
};
