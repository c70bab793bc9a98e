/// @file SavedGameData: the saved game, one JSON record in the preference store.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

/// The level index at which each special power-up was last placed.
struct SpecialPowerUpsSavedData {
  int m_LastBomb = 0;
  int m_LastNoGravity = 0;
  int m_LastShrapnel = 0;
  int m_LastStructure = 0;
};

/// A per-level score: none is stored, so every level reads as this empty record.
struct LevelSavedData {
  int m_StarsEarned = 0;
  int m_Score = 0;
};

struct SavedGameRead;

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
  /// The record as stored: compact JSON, the best score as its shortest decimal.
  std::string ToText() const;
  /// What `text` holds, field by field: a field that is missing, of the wrong type or out of
  /// range keeps its new-game value, and a text cut short or broken gives every field read
  /// before the break. Logs nothing; the problems come back with the record.
  static SavedGameRead Read(std::string_view text);
  /// Read(text).data, with one warning naming the problems when there are any.
  static SavedGameData FromText(std::string_view text);
};

/// A record read from text and what was wrong with the text.
struct SavedGameRead {
  SavedGameData data;
  /// One entry per problem ("not JSON at byte 14", "'m_Stars' is missing", ...); empty for a
  /// record the game wrote.
  std::vector<std::string> problems;

  bool Damaged() const { return !problems.empty(); }
};
