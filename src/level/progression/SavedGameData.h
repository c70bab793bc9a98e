/// @file SavedGameData: the saved game, one JSON record in the preference store.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

/// The level index at which each special power-up was last placed.
struct SpecialPowerUpsSavedData {
  int m_LastBomb = 0;
  int m_LastNoGravity = 0;
  int m_LastShrapnel = 0;
  int m_LastStructure = 0;
};

/// Where the player stands: the next level to play (every index up to it is unlocked), the
/// exotic levels played, the minigame's best height, the special power-ups' last levels and the
/// skin-unlock counter. Stored as JSON text under c_GameDataKey, its keys in field order.
struct SavedGameData {
  int m_CurrentLevel = 0;
  int m_LastLevelAttempts = 0;
  int m_Stars = 0;
  float m_BestScore = 0.0f;
  int m_ExoticLevelIndex = 0;
  SpecialPowerUpsSavedData m_LastSpecialPowerUps;
  int m_CurrentStructureSkinRuns = 0;

  nlohmann::ordered_json ToJson() const;
  /// The record in `text`; a new game (logged) when it is not a JSON object. A key that is
  /// missing or of the wrong type keeps its new-game value (logged).
  static SavedGameData FromText(const std::string& text);
};
