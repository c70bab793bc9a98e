/// @file ProgressionManager: where the player stands in the endless game, and the saved game.
#pragma once

#include "core/config/TemplateAsset.h"
#include "core/phases/GamePhase.h"
#include "core/singletons/SingletonMB.h"
#include "level/progression/LevelsList.h"
#include "level/progression/SavedGameData.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"
#include "platform/time/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ExoticLevel;
class FSMManager;
class LevelManager;
class ProceduralLevel;

/// The scene's progression manager: starts the first level when the game reaches the main menu,
/// chooses a level index's template and setup (exotic levels inserted every m_ExoticLevelCycle
/// indexes from m_FirstExoticLevelIndex, in list order), keeps the saved game (written to disk at
/// every change) and answers the menus' questions about worlds of five levels. The game is
/// endless: the last template and the open-ended setups serve every index past them.
class ProgressionManager : public SingletonMB<ProgressionManager> {
 public:
  static constexpr const char* c_GameDataKey = "ENDLESS_DATA";
  /// Where a saved game that could not be read whole is kept, as it was, before anything is
  /// written over it.
  static constexpr const char* c_DamagedGameDataKey = "ENDLESS_DATA_DAMAGED";
  static constexpr int c_LevelsPerWorld = 5;
  static constexpr int c_StarsToUnlockNextWorld = 0;
  /// The cycle used when the authored one is below 1.
  static constexpr int c_DefaultExoticLevelCycle = 10;
  /// Debug panel category of the testers' level actions.
  static constexpr const char* c_DebugCategory = "Progression";

  /// Caches the level and phase managers, listens for the first MAIN_MENU, reads the saved game.
  void Awake() override;
  void OnDestroySpecific() override;
  void DescribeFields(platform::FieldList& fields) override;
  /// Refuses an exotic cycle below 1 (every load of the first exotic index would be exotic
  /// again, and the player never left it) and reports empty lists and templates.
  void OnValidate() override;

  // --- The saved game ------------------------------------------------------------------------
  /// The saved game, read from the preference store on first use.
  SavedGameData& GameData();
  /// Reads "ENDLESS_DATA": a new game when absent or empty; a damaged text is kept as it was
  /// under c_DamagedGameDataKey (logged) and read field by field.
  void LoadData();
  /// Writes the record under "ENDLESS_DATA" and saves the preference file at once.
  void SaveData();
  void Save() { SaveData(); }

  // --- Levels --------------------------------------------------------------------------------
  /// Loads level `index`: its template (held to the templates, stepped down to an unlocked one)
  /// and its setup, through the level manager's load, run on this object.
  void LoadLevel(int index);
  /// The saved current level.
  void LoadLatestLevel();
  /// The saved current level: once a level is won it is the next one.
  void LoadNextLevel();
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
  /// The list the remote LevelsListIndex picks, modulo the number of lists (a negative index
  /// counts from the end); none without lists.
  const LevelsList* GetCurrentLevelList() const;
  const LevelsList* GetLevelList(int listIndex) const;
  /// The exotic level to come in the current list, or none.
  std::shared_ptr<ExoticLevel> GetNextExoticLevel();
  /// Passes completed through the exotic list: an exotic setup's choice of pre-built level.
  int GetExoticLevelRotation();
  int FirstExoticLevelIndex() const { return m_FirstExoticLevelIndex; }
  int ExoticLevelCycle() const { return m_ExoticLevelCycle; }
  /// A uniformly drawn template index (every level qualifies: no score is stored); -1 without
  /// templates.
  int GetRandomLevel();

  // --- Progress ------------------------------------------------------------------------------
  /// Every index up to the saved current level is unlocked.
  bool IsLevelUnlocked(int level);
  /// An ordinary level was won: the saved current level moves on, and is saved.
  void SetNextLevel();
  /// An exotic level was played: the next exotic level comes next time, and is saved.
  void AdvanceExoticLevel();
  /// No per-level score is kept: saves the game as it stands.
  void SetLevelScore(int index, int score, int stars);
  /// The empty record every level has.
  LevelSavedData GetScoreForLvl(int index) const;
  /// Stores a score above the best, saves and raises OnNewBestScore; false for any other.
  bool TrySetBestScore(float score);
  int GetCurrentStructureSkinRuns();
  void IncrementStructureSkinRuns();
  void ResetStructureSkinRuns();

  // --- Worlds of five levels -----------------------------------------------------------------
  int GetWorldCount() const;
  static int GetWorldForLevel(int level);
  /// The fifth level of each world.
  static bool IsBossLevel(int level);
  static bool IsFirstWorldLevel(int level);
  bool IsWorldUnlocked(int world) const;
  int GetStarsForWorld(int worldIndex) const;
  /// Three per template.
  int GetTotalStars() const;
  int m_Stars() const { return 0; }
  /// The template's level icon; empty past the templates or for a template without one.
  std::string GetIconForLevel(int index) const;
  /// How the screens name a level: "LVL 3-2" for index 11.
  static std::string LevelLabel(int index);

  // --- Level analytics (the level manager calls these) ---------------------------------------
  void SendLevelStartData(int index);
  /// Counts the level in m_PlayedLevelCount (shipping builds).
  void SendLevelCompleteData(int index, int score, int time);
  void SendLevelFailedData(bool fall);
  /// The saved game is left as it is.
  void RestartLevel(int index);
  /// The app went to the background or came back: back in a shipping build, the count of
  /// levels played starts again.
  void OnApplicationPause(bool paused);

  /// Reloads the game scene, which starts the game again from its creation.
  void ReturnToMain();

  /// Raised with the new best score.
  platform::Signal<float> OnNewBestScore;

  // --- Authored ------------------------------------------------------------------------------
  std::vector<LevelsList> m_LevelsPools;
  int m_FirstExoticLevelIndex = 10;
  int m_ExoticLevelCycle = c_DefaultExoticLevelCycle;
  /// The level templates by index; the last serves every higher index.
  std::vector<TemplateAsset> m_AllLevels;

  // --- Run time ------------------------------------------------------------------------------
  platform::Ref<LevelManager> m_LvlManager;
  platform::Ref<FSMManager> m_FSM;
  std::vector<int> m_RandomLevelCandidates;
  /// Levels won since the app last came back from the background (shipping builds).
  int m_PlayedLevelCount = 0;
  /// The first level has been started.
  bool m_Launched = false;

 private:
  static std::shared_ptr<ProceduralLevel> FirstValid(const LevelsList& list, int levelIndex);
  void OnGamePhaseStarted(GamePhase phase);
  platform::Routine LaunchFirstLevel();
  LevelManager* Levels();
  void RegisterDebugActions();

  std::optional<SavedGameData> m_GameData;
  platform::SignalToken m_PhaseToken;
  bool m_DebugActions = false;
  /// The last remote list index reported as out of range, so it is logged once.
  mutable std::optional<int> m_ReportedListIndex;
};
