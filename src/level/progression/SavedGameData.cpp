/// @file SavedGameData: reading and writing the record's JSON.
#include "level/progression/SavedGameData.h"

#include "platform/log/Log.h"

#include <limits>

namespace {

void ReadSavedInt(const nlohmann::json& object, const char* key, int& value) {
  const auto it = object.find(key);
  if (it == object.end()) return;
  if (it->is_number_integer() && it->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
      it->get<std::int64_t>() <= std::numeric_limits<int>::max()) {
    value = it->get<int>();
    return;
  }
  platform::Log::Warning("Saved game: '{}' is not a whole number; it reads {}", key, value);
}

}  // namespace

nlohmann::ordered_json SavedGameData::ToJson() const {
  nlohmann::ordered_json special;
  special["m_LastBomb"] = m_LastSpecialPowerUps.m_LastBomb;
  special["m_LastNoGravity"] = m_LastSpecialPowerUps.m_LastNoGravity;
  special["m_LastShrapnel"] = m_LastSpecialPowerUps.m_LastShrapnel;
  special["m_LastStructure"] = m_LastSpecialPowerUps.m_LastStructure;
  nlohmann::ordered_json out;
  out["m_CurrentLevel"] = m_CurrentLevel;
  out["m_LastLevelAttempts"] = m_LastLevelAttempts;
  out["m_Stars"] = m_Stars;
  out["m_BestScore"] = m_BestScore;
  out["m_ExoticLevelIndex"] = m_ExoticLevelIndex;
  out["m_LastSpecialPowerUps"] = special;
  out["m_CurrentStructureSkinRuns"] = m_CurrentStructureSkinRuns;
  return out;
}

SavedGameData SavedGameData::FromText(const std::string& text) {
  SavedGameData data;
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_object()) {
    platform::Log::Warning("The saved game is not a JSON record; playing from a new game");
    return data;
  }
  ReadSavedInt(parsed, "m_CurrentLevel", data.m_CurrentLevel);
  ReadSavedInt(parsed, "m_LastLevelAttempts", data.m_LastLevelAttempts);
  ReadSavedInt(parsed, "m_Stars", data.m_Stars);
  if (const auto best = parsed.find("m_BestScore"); best != parsed.end()) {
    if (best->is_number()) {
      data.m_BestScore = best->get<float>();
    } else {
      platform::Log::Warning("Saved game: 'm_BestScore' is not a number; it reads 0");
    }
  }
  ReadSavedInt(parsed, "m_ExoticLevelIndex", data.m_ExoticLevelIndex);
  if (const auto special = parsed.find("m_LastSpecialPowerUps"); special != parsed.end() && special->is_object()) {
    ReadSavedInt(*special, "m_LastBomb", data.m_LastSpecialPowerUps.m_LastBomb);
    ReadSavedInt(*special, "m_LastNoGravity", data.m_LastSpecialPowerUps.m_LastNoGravity);
    ReadSavedInt(*special, "m_LastShrapnel", data.m_LastSpecialPowerUps.m_LastShrapnel);
    ReadSavedInt(*special, "m_LastStructure", data.m_LastSpecialPowerUps.m_LastStructure);
  }
  ReadSavedInt(parsed, "m_CurrentStructureSkinRuns", data.m_CurrentStructureSkinRuns);
  return data;
}
