/// @file SpecialPowerUpSpawnController: at most one special power-up a level, every second level.
#pragma once

#include "level/powerups/EPowerUpType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

#include <vector>

class ChunkData;
class LevelData;
class ProceduralLevel;
class ProgressionManager;
struct SpecialPowerUpsSavedData;

/// After each level generation, from m_FirstLevelIndexIntroduction on and at least
/// m_LevelBeforeNextPowerUp levels after the last special level, places one special power-up:
/// of the kinds the level's chunks have a slot for, the one placed longest ago (the saved game
/// keeps the level each kind was last placed at). A level played again gets the same kind.
/// The choice is written to the saved game at once, so quitting the level keeps the rotation.
class SpecialPowerUpSpawnController : public platform::Component {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void Awake() override;
  void OnDestroy() override;

  bool IsSpecialPowerUpLevel(int levelIndex) const;
  void OnLevelGenerated(ProceduralLevel& setup, int levelIndex, LevelData& level);
  /// For each chunk in order, the first of m_SpecialPowerUpTypes not yet a candidate that the
  /// chunk has a slot for (at most one a chunk), appended to `available`.
  void GetSpecialPowerUpsAvailable(const std::vector<ChunkData*>& chunks, std::vector<EPowerUpType>& available) const;
  /// The candidate whose saved last level is smallest; the earlier one wins a tie.
  EPowerUpType ChoosePowerUp(const std::vector<EPowerUpType>& availables) const;
  /// The saved level `type` was last placed at; INT_MAX for a kind without a saved slot.
  int GetLastPowerUp(EPowerUpType type) const;
  void SetLastPowerUp(EPowerUpType type, int levelIndex);
  void SetCurrentPowerUp(EPowerUpType type, int levelIndex);

  /// The kind placed in the level generated last; none when it holds no special power-up.
  static bool HasCurrent() { return s_CurrentLevelHasSpecial; }
  static EPowerUpType Current() { return s_CurrentSpecial; }

  int m_FirstLevelIndexIntroduction = 4;
  std::vector<int> m_LevelsIndexToIgnore;
  int m_LevelBeforeNextPowerUp = 2;
  std::vector<EPowerUpType> m_SpecialPowerUpTypes{EPowerUpType::STRUCTURE_PLATFORM, EPowerUpType::BOMB,
                                                  EPowerUpType::SHRAPNEL_NODES, EPowerUpType::NO_GRAVITY_ZONE};
  bool m_Active = false;
  /// Writes the saved game when a kind is placed (off where nothing may be saved: the viewer).
  bool m_SaveAtOnce = true;
  int m_LastPowerUpLevelIndex = -1;
  EPowerUpType m_LastPowerUp = EPowerUpType::MORE_NODES;

 private:
  SpecialPowerUpsSavedData* Saved() const;

  platform::SignalToken m_GeneratedToken;
  static inline bool s_CurrentLevelHasSpecial = false;
  static inline EPowerUpType s_CurrentSpecial = EPowerUpType::MORE_NODES;
};
