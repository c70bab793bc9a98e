/// @file ProgressionManager: which level template and level setup a level index plays.
#pragma once

#include "core/config/TemplateAsset.h"
#include "core/singletons/SingletonMB.h"
#include "level/progression/LevelsList.h"
#include "level/progression/SavedGameData.h"

#include <memory>
#include <optional>
#include <vector>

class ExoticLevel;
class ProceduralLevel;

/// The scene's progression manager, as far as choosing levels goes: the authored level lists and
/// templates, the choice of a setup for a level index (with the exotic levels inserted every
/// m_ExoticLevelCycle indexes from m_FirstExoticLevelIndex, in list order), and the saved game
/// they read. Starting the first level, the worlds and the analytics join with the level
/// lifecycle.
class ProgressionManager : public SingletonMB<ProgressionManager> {
 public:
  static constexpr const char* c_GameDataKey = "ENDLESS_DATA";
  static constexpr int c_LevelsPerWorld = 5;

  void Awake() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// The saved game, read from the preference store on first use.
  SavedGameData& GameData();
  void LoadData();
  void SaveData();
  void Save() { SaveData(); }

  /// The template a level index plays: the index held to the templates, then stepped down to an
  /// unlocked one; none without templates.
  const TemplateAsset* GetLevelTemplate(int levelIndex);
  /// The template of a level index held to the templates, unlocked or not (the level viewer's).
  const TemplateAsset* TemplateForIndex(int levelIndex) const;
  /// The setup of a level index in the current list: the exotic level due there, else the first
  /// valid setup; none when no setup is valid.
  std::shared_ptr<ProceduralLevel> GetCurrentLevel(int levelIndex);
  /// The first setup of the list of index `listIndex` (held to the lists, logged) valid for the
  /// level index, exotic levels left out: the ordinary level of that index.
  std::shared_ptr<ProceduralLevel> GetOrdinaryLevel(int levelIndex, int listIndex) const;
  /// The list the remote LevelsListIndex picks; none without lists.
  const LevelsList* GetCurrentLevelList() const;
  const LevelsList* GetLevelList(int listIndex) const;
  /// The exotic level to come in the current list, or none.
  std::shared_ptr<ExoticLevel> GetNextExoticLevel();
  /// Passes completed through the exotic list: an exotic setup's choice of pre-built level.
  int GetExoticLevelRotation();
  int FirstExoticLevelIndex() const { return m_FirstExoticLevelIndex; }
  int ExoticLevelCycle() const { return m_ExoticLevelCycle; }

  /// Every index up to the saved current level is unlocked.
  bool IsLevelUnlocked(int level);
  /// An ordinary level was won: the saved current level moves on, and is saved.
  void SetNextLevel();
  /// An exotic level was played: the next exotic level comes next time, and is saved.
  void AdvanceExoticLevel();

  std::vector<LevelsList> m_LevelsPools;
  int m_FirstExoticLevelIndex = 10;
  int m_ExoticLevelCycle = 10;
  /// The level templates by index; the last serves every higher index.
  std::vector<TemplateAsset> m_AllLevels;

 private:
  static std::shared_ptr<ProceduralLevel> FirstValid(const LevelsList& list, int levelIndex);

  std::optional<SavedGameData> m_GameData;
};
