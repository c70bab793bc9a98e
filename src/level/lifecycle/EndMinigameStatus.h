/// @file EndMinigameStatus: what the level lifecycle reads of the end-of-level minigame.
#pragma once

/// Implemented by the end-of-level minigame's manager, found with FindInterface. A scene
/// without one has no minigame to hand a won level to, so the level ends after its delay.
class EndMinigameStatus {
 public:
  virtual ~EndMinigameStatus() = default;
  /// The minigame has already run for this level.
  virtual bool HasMinigameLaunched() const = 0;
};
