/*
 * Decides after each level generation whether the level gets a special power-up, and which.
 * OnLevelGenerated drives it all: it checks the level's index, gathers the kinds the chunks can
 * take, picks one, has a chunk spawn it and records the choice. The record lives in three places:
 * the members serve the spacing and replays, the saved game serves the rotation, and the statics
 * tell other code about the current level.
 */
#include "powerups/SpecialPowerUpSpawnController.h"

#include "core/remote/RemoteConfigLoader.h"
#include "level/chunks/ChunkData.h"
#include "level/data/LevelData.h"
#include "level/lifecycle/LevelManager.h"
#include "level/progression/ProgressionManager.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <climits>
#include <utility>

void SpecialPowerUpSpawnController::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_FirstLevelIndexIntroduction", m_FirstLevelIndexIntroduction);
  fields.Add("m_LevelsIndexToIgnore", m_LevelsIndexToIgnore);
  fields.Add("m_LevelBeforeNextPowerUp", m_LevelBeforeNextPowerUp);
  fields.Add("m_SpecialPowerUpTypes", m_SpecialPowerUpTypes);
}

void SpecialPowerUpSpawnController::Awake() {
  m_Active = RemoteConfigLoader::RemoteConfigSettings.PowerUpsInChunks;
  // Subscribed even when the specials are off, so the static flag is still reset for every level.
  m_GeneratedToken = LevelManager::EventOnLevelGenerated().Subscribe(
      [this](ProceduralLevel& setup, int index, LevelData& level) { OnLevelGenerated(setup, index, level); });
}

// The handler holds a pointer to this component, so the subscription has to end before the
// component is gone.
void SpecialPowerUpSpawnController::OnDestroy() { m_GeneratedToken.Reset(); }

bool SpecialPowerUpSpawnController::IsSpecialPowerUpLevel(int levelIndex) const {
  if (levelIndex < m_FirstLevelIndexIntroduction) return false;
  if (std::find(m_LevelsIndexToIgnore.begin(), m_LevelsIndexToIgnore.end(), levelIndex) != m_LevelsIndexToIgnore.end()) {
    return false;
  }
  // With the defaults and no special level yet (last = -1), level 4 passes as 4 >= 1. After that 5
  // fails, as 5 < 4 + 2, and 6 passes. The second test lets level 4 through again when it is
  // replayed.
  return levelIndex >= m_LastPowerUpLevelIndex + m_LevelBeforeNextPowerUp || levelIndex == m_LastPowerUpLevelIndex;
}

void SpecialPowerUpSpawnController::OnLevelGenerated(ProceduralLevel&, int levelIndex, LevelData& level) {
  // Reset before any early return, so a level without a special does not keep the flag of the one
  // before. s_CurrentSpecial keeps its old value and means something only while the flag is set.
  s_CurrentLevelHasSpecial = false;
  if (!m_Active || !IsSpecialPowerUpLevel(levelIndex)) return;
  const std::vector<ChunkData*> chunks = level.gameObject().GetComponentsInChildren<ChunkData>(true);
  std::vector<EPowerUpType> candidates;
  GetSpecialPowerUpsAvailable(chunks, candidates);
  if (candidates.empty()) return;
  EPowerUpType chosen;
  // A replayed level repeats its kind only if its chunks still offer it; otherwise the kind is
  // chosen afresh.
  if (levelIndex == m_LastPowerUpLevelIndex &&
      std::find(candidates.begin(), candidates.end(), m_LastPowerUp) != candidates.end()) {
    chosen = m_LastPowerUp;
  } else {
    // Fisher-Yates through the one generator, which is then put back where it was: whatever
    // the level draws after its generation (its workers, its start) draws the same with or
    // without a special power-up, so the shuffle moves no piece.
    const platform::Random::State before = platform::Random::GetState();
    // The order matters only for ties, since ChoosePowerUp takes the earliest of equals. With
    // three candidates, j is drawn from 0 to 2, then from 0 to 1.
    for (std::size_t i = candidates.size(); i > 1; --i) {
      const int j = platform::Random::Range(0, static_cast<int>(i));
      std::swap(candidates[i - 1], candidates[static_cast<std::size_t>(j)]);
    }
    platform::Random::SetState(before);
    chosen = ChoosePowerUp(candidates);
  }
  // The candidates came from these same chunks, so one with a slot is expected; the first in order
  // gets the power-up.
  const auto chunk = std::find_if(chunks.begin(), chunks.end(),
                                  [chosen](const ChunkData* c) { return c->HasSpecialPowerUpSlot(chosen); });
  if (chunk != chunks.end()) (*chunk)->SpawnSpecialPowerUp(chosen);
  SetCurrentPowerUp(chosen, levelIndex);
  s_CurrentLevelHasSpecial = true;
  s_CurrentSpecial = chosen;
  platform::Log::Info("Level {} holds the special power-up {}", levelIndex, ToString(chosen));
}

void SpecialPowerUpSpawnController::GetSpecialPowerUpsAvailable(const std::vector<ChunkData*>& chunks,
                                                                std::vector<EPowerUpType>& available) const {
  for (const ChunkData* chunk : chunks) {
    for (const EPowerUpType type : m_SpecialPowerUpTypes) {
      // Each chunk adds at most one kind, so order counts. If the first chunk takes a platform or
      // a bomb and the second only a platform, the first offers the platform, the second adds
      // nothing, and the bomb is no candidate.
      if (std::find(available.begin(), available.end(), type) != available.end()) continue;
      if (!chunk->HasSpecialPowerUpSlot(type)) continue;
      available.push_back(type);
      break;
    }
  }
}

EPowerUpType SpecialPowerUpSpawnController::ChoosePowerUp(const std::vector<EPowerUpType>& availables) const {
  // The fallback for an empty list is not reached from OnLevelGenerated, which returns earlier.
  // The front also stands when every candidate reads INT_MAX, because nothing is then smaller.
  EPowerUpType best = availables.empty() ? EPowerUpType::MORE_NODES : availables.front();
  int bestLevel = INT_MAX;
  for (const EPowerUpType type : availables) {
    const int last = GetLastPowerUp(type);
    // Strictly smaller, so the first of equals stays. With the bomb last placed at 8 and shrapnel
    // at 6, shrapnel is chosen.
    if (last < bestLevel) {
      bestLevel = last;
      best = type;
    }
  }
  return best;
}

// Points into the live game data, so a write through it changes what the next save stores. Null
// while there is no ProgressionManager.
SpecialPowerUpsSavedData* SpecialPowerUpSpawnController::Saved() const {
  ProgressionManager* progression = ProgressionManager::Instance();
  return progression != nullptr ? &progression->GameData().m_LastSpecialPowerUps : nullptr;
}

namespace {

// The one link between a kind and its saved field, used for reading and writing. A new special
// kind needs a case here; without one its level is never stored and it loses to every kind that
// has a stored level.
int* SlotOf(SpecialPowerUpsSavedData& saved, EPowerUpType type) {
  switch (type) {
    case EPowerUpType::BOMB: return &saved.m_LastBomb;
    case EPowerUpType::NO_GRAVITY_ZONE: return &saved.m_LastNoGravity;
    case EPowerUpType::SHRAPNEL_NODES: return &saved.m_LastShrapnel;
    case EPowerUpType::STRUCTURE_PLATFORM: return &saved.m_LastStructure;
    default: return nullptr;
  }
}

}  // namespace

int SpecialPowerUpSpawnController::GetLastPowerUp(EPowerUpType type) const {
  SpecialPowerUpsSavedData* saved = Saved();
  // Declared outside the `if` because `saved` may point to it until the value is read below.
  SpecialPowerUpsSavedData fresh;
  if (saved == nullptr) saved = &fresh;  // a new game's record
  const int* slot = SlotOf(*saved, type);
  return slot != nullptr ? *slot : INT_MAX;
}

void SpecialPowerUpSpawnController::SetLastPowerUp(EPowerUpType type, int levelIndex) {
  SpecialPowerUpsSavedData* saved = Saved();
  if (saved == nullptr) return;
  if (int* slot = SlotOf(*saved, type)) *slot = levelIndex;
}

// Also runs for a replayed level, where it stores the same index again and leaves the rotation as
// it was.
void SpecialPowerUpSpawnController::SetCurrentPowerUp(EPowerUpType type, int levelIndex) {
  m_LastPowerUpLevelIndex = levelIndex;
  m_LastPowerUp = type;
  SetLastPowerUp(type, levelIndex);
  // Written now: a player who quits inside the level comes back to the rotation moved on.
  if (ProgressionManager* progression = ProgressionManager::Instance(); progression != nullptr && m_SaveAtOnce) {
    progression->SaveData();
  }
}
