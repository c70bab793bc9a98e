/// @file ProgressionManager: choosing a level's template and setup, loading it, and the saved game.
#include "level/progression/ProgressionManager.h"

#include "core/phases/FSMManager.h"
#include "core/remote/RemoteConfigLoader.h"
#include "level/data/LevelData.h"
#include "level/generation/ExoticLevel.h"
#include "level/generation/ProceduralLevel.h"
#include "level/lifecycle/LevelManager.h"
#include "platform/assets/AssetField.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/persist/Prefs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/RoutineWait.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Turns a level index into a template and a setup and hands both to the level manager, guided by
// two saved counters, the current level and the exotic level index. Awake caches the managers,
// subscribes to the phases and reads the save; the first MAIN_MENU phase then launches the saved
// level. SetNextLevel and AdvanceExoticLevel each move one counter and write the save at once, and
// the next load chooses again from the new values. Other methods reach the save through
// GameData(), which loads it on demand.
REGISTER_COMPONENT(ProgressionManager);

namespace {

/// The game scene, which ReturnToMain loads again.
constexpr int c_GameSceneIndex = 1;

/// `value` modulo `count`, never negative.
std::int64_t Wrap(std::int64_t value, std::int64_t count) { return ((value % count) + count) % count; }

/// One more, held at the int range: a counter read from a damaged save may already be at its top.
void Increment(int& counter) {
  // Signed overflow is undefined in C++, so at the top the call changes nothing.
  if (counter < std::numeric_limits<int>::max()) ++counter;
}

/// Starts the level manager's load on the progression's object. The level manager's load sequence
/// comes with the level lifecycle; until it is there the request is logged and nothing loads.
template <class Manager>
void StartLoad(ProgressionManager& progression, Manager& manager, const TemplateAsset& levelTemplate, int index,
               std::shared_ptr<ProceduralLevel> setup) {
  // Manager is a template parameter so that this test can fail without a compile error: the branch
  // not taken is never instantiated.
  if constexpr (requires { manager.LoadLevel(levelTemplate, index, setup, false); }) {
    progression.StartRoutine(manager.LoadLevel(levelTemplate, index, std::move(setup), false));
  } else {
    platform::Log::Warning("Level {} cannot be loaded yet: the level manager has no load sequence", index);
  }
}

}  // namespace

void ProgressionManager::Awake() {
  m_LvlManager = LevelManager::Instance();
  m_FSM = FSMManager::Instance();
  // Without a phase manager nothing subscribes and the first level does not start by itself, but
  // the save is still read and LoadLevel can still be called.
  if (FSMManager* fsm = m_FSM.Get()) {
    m_PhaseToken = fsm->onGamePhaseStarted.Subscribe([this](GamePhase phase) { OnGamePhaseStarted(phase); });
  }
  LoadData();
  RegisterDebugActions();
}

void ProgressionManager::OnDestroySpecific() {
  // The subscribed callback captures this, so the subscription must not outlive the object.
  m_PhaseToken.Reset();
  // The flag is set only by RegisterDebugActions in a tester build; otherwise there is no category
  // to remove.
  if (m_DebugActions) platform::DebugPanel::RemoveCategory(c_DebugCategory);
  m_DebugActions = false;
}

void ProgressionManager::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_LevelsPools", m_LevelsPools);
  fields.Add("m_FirstExoticLevelIndex", m_FirstExoticLevelIndex);
  fields.Add("m_ExoticLevelCycle", m_ExoticLevelCycle);
  fields.Add("m_AllLevels", m_AllLevels);
}

void ProgressionManager::OnValidate() {
  // With a cycle of 0, the test in GetCurrentLevel at the first exotic index reads 0 == 0 * n,
  // which holds for every value of the exotic counter.
  if (m_ExoticLevelCycle < 1) {
    platform::Log::Error(
        "ProgressionManager: m_ExoticLevelCycle {} is below 1: every load of level {} would be an exotic level "
        "and the player could never leave it; using {}",
        m_ExoticLevelCycle, m_FirstExoticLevelIndex, c_DefaultExoticLevelCycle);
    m_ExoticLevelCycle = c_DefaultExoticLevelCycle;
  }
  // Empty lists are reported but not repaired: the lookups then answer null, and GetRandomLevel
  // -1.
  if (m_AllLevels.empty()) platform::Log::Error("ProgressionManager: m_AllLevels holds no level template");
  if (m_LevelsPools.empty()) platform::Log::Error("ProgressionManager: m_LevelsPools holds no level list");
}

// --- The saved game -------------------------------------------------------------------------------

SavedGameData& ProgressionManager::GameData() {
  // LoadData fills the optional on every path, so the dereference below always has a value.
  if (!m_GameData) LoadData();
  return *m_GameData;
}

void ProgressionManager::LoadData() {
  // Set before anything is read, so each early return below leaves a new game in place.
  m_GameData = SavedGameData();
  if (!platform::Prefs::HasKey(c_GameDataKey)) return;
  const std::string text = platform::Prefs::GetString(c_GameDataKey);
  if (text.empty()) {
    platform::Log::Warning("The saved game '{}' is empty; playing from a new game", c_GameDataKey);
    return;
  }
  SavedGameRead read = SavedGameData::Read(text);
  if (read.Damaged()) {
    // The next save writes over the record: what was there stays readable beside it.
    platform::Prefs::SetString(c_DamagedGameDataKey, text);
    platform::Log::Warning("The saved game is damaged ({}); it is kept as it was under '{}' and what could be "
                           "read is used: level {}",
                           fmt::join(read.problems, "; "), c_DamagedGameDataKey, read.data.m_CurrentLevel);
  }
  m_GameData = read.data;
}

void ProgressionManager::SaveData() {
  // Goes through GameData() so that a save made before the first load reads the stored record
  // first instead of writing defaults over it.
  platform::Prefs::SetString(c_GameDataKey, GameData().ToText());
  // Progress must outlive a crash or a killed app: written now, not at the next pause.
  platform::Prefs::Save();
}

// --- Levels ---------------------------------------------------------------------------------------

LevelManager* ProgressionManager::Levels() {
  // Looked up again while the reference is empty, so a level manager that was not there during
  // Awake is still found.
  if (!m_LvlManager) m_LvlManager = LevelManager::Instance();
  return m_LvlManager.Get();
}

void ProgressionManager::OnGamePhaseStarted(GamePhase phase) {
  // Later returns to the main menu start nothing: m_Launched stays set for the life of this
  // object.
  if (phase != GamePhase::MAIN_MENU || m_Launched) return;
  StartRoutine(LaunchFirstLevel());
}

platform::Routine ProgressionManager::LaunchFirstLevel() {
  // Set before the wait, so a MAIN_MENU phase raised while this routine waits does not launch a
  // second time.
  m_Launched = true;
  // Moves the load to the end of the frame, out of the phase signal's callback.
  co_await platform::EndOfFrame();
  LoadLatestLevel();
}

void ProgressionManager::LoadLevel(int index) {
  const TemplateAsset* levelTemplate = GetLevelTemplate(index);
  if (levelTemplate == nullptr) {
    platform::Log::Error("Level {} cannot be loaded: the progression has no level template", index);
    return;
  }
  LevelManager* manager = Levels();
  if (manager == nullptr) {
    platform::Log::Error("Level {} cannot be loaded: there is no level manager", index);
    return;
  }
  // The index goes on as asked even when the template is a lower one: with 3 templates, all
  // unlocked, index 7 plays template 2 as level 7. The setup may be null when none is valid; only
  // a missing template or manager stops the load.
  StartLoad(*this, *manager, *levelTemplate, index, GetCurrentLevel(index));
}

void ProgressionManager::LoadLatestLevel() { LoadLevel(GameData().m_CurrentLevel); }

void ProgressionManager::LoadNextLevel() { LoadLevel(GameData().m_CurrentLevel); }

const TemplateAsset* ProgressionManager::GetLevelTemplate(int levelIndex) {
  if (m_AllLevels.empty()) return nullptr;
  // With 12 templates, index 20 is held to 11; if the saved level is 4, the loop below then steps
  // down to 4. A negative index becomes 0.
  int i = std::clamp(levelIndex, 0, static_cast<int>(m_AllLevels.size()) - 1);
  // The first template always counts as unlocked: there is none before it to fall back to.
  while (i > 0 && !IsLevelUnlocked(i)) --i;
  // The pointer leads into m_AllLevels, so it holds only while that vector is unchanged.
  return &m_AllLevels[static_cast<std::size_t>(i)];
}

const TemplateAsset* ProgressionManager::TemplateForIndex(int levelIndex) const {
  if (m_AllLevels.empty()) return nullptr;
  // Reads no saved game, so the answer does not depend on the player's progress and the method can
  // be const.
  return &m_AllLevels[static_cast<std::size_t>(std::clamp(levelIndex, 0, static_cast<int>(m_AllLevels.size()) - 1))];
}

const LevelsList* ProgressionManager::GetLevelList(int listIndex) const {
  if (m_LevelsPools.empty()) return nullptr;
  const int count = static_cast<int>(m_LevelsPools.size());
  // An index outside the lists on either side becomes the last list, whereas GetCurrentLevelList
  // wraps: with 3 lists, index 3 gives list 2 here and list 0 there.
  if (listIndex < 0 || listIndex >= count) {
    platform::Log::Warning("There is no level list {} of {}; using list {}", listIndex, count, count - 1);
    listIndex = count - 1;
  }
  return &m_LevelsPools[static_cast<std::size_t>(listIndex)];
}

const LevelsList* ProgressionManager::GetCurrentLevelList() const {
  if (m_LevelsPools.empty()) return nullptr;
  const int remote = RemoteConfigLoader::RemoteLevelSettings.LevelsListIndex;
  const std::int64_t count = static_cast<std::int64_t>(m_LevelsPools.size());
  // With 3 lists, -1 becomes ((-1 % 3) + 3) % 3 = 2, the last list, and 4 becomes 1.
  const std::int64_t index = Wrap(remote, count);
  // Only the last reported value is remembered, so a different bad index is logged again. The
  // member is mutable because this lookup is const and may run often.
  if (index != remote && m_ReportedListIndex != remote) {
    m_ReportedListIndex = remote;
    platform::Log::Warning("The remote LevelsListIndex {} is outside the {} level lists; using list {}", remote,
                           count, index);
  }
  return &m_LevelsPools[static_cast<std::size_t>(index)];
}

std::shared_ptr<ProceduralLevel> ProgressionManager::FirstValid(const LevelsList& list, int levelIndex) {
  for (const std::shared_ptr<ProceduralLevel>& setup : list.m_LevelPools) {
    // Where ranges overlap the earlier entry wins, so a broad setup placed before a narrow one
    // hides it. Null entries are skipped.
    if (setup != nullptr && setup->IsValidLevel(levelIndex)) return setup;
  }
  return nullptr;
}

std::shared_ptr<ProceduralLevel> ProgressionManager::GetCurrentLevel(int levelIndex) {
  const LevelsList* list = GetCurrentLevelList();
  if (list == nullptr) return nullptr;
  const SavedGameData& saved = GameData();
  // Worked in 64 bits, as is the product below, so extreme saved or authored values cannot
  // overflow.
  const std::int64_t sinceFirst = std::int64_t{levelIndex} - m_FirstExoticLevelIndex;
  // An exotic level is due at one index only, the first plus cycle times the exotic counter: with
  // 10 and 10, counter 0 is due at 10, counter 1 at 20 and counter 2 at 30.
  if (levelIndex >= m_FirstExoticLevelIndex && !list->m_ExoticLevels.empty() &&
      sinceFirst == std::int64_t{m_ExoticLevelCycle} * saved.m_ExoticLevelIndex) {
    // The counter keeps growing past the end of the list and only the position wraps: counter 5
    // with 3 exotic levels gives position 2.
    const std::int64_t at = Wrap(saved.m_ExoticLevelIndex, static_cast<std::int64_t>(list->m_ExoticLevels.size()));
    // A null entry falls through to the ordinary setup of the same index.
    if (list->m_ExoticLevels[static_cast<std::size_t>(at)] != nullptr) {
      return list->m_ExoticLevels[static_cast<std::size_t>(at)];
    }
  }
  return FirstValid(*list, levelIndex);
}

std::shared_ptr<ProceduralLevel> ProgressionManager::GetOrdinaryLevel(int levelIndex, int listIndex) const {
  const LevelsList* list = GetLevelList(listIndex);
  return list != nullptr ? FirstValid(*list, levelIndex) : nullptr;
}

std::shared_ptr<ExoticLevel> ProgressionManager::GetNextExoticLevel() {
  const LevelsList* list = GetCurrentLevelList();
  if (list == nullptr || list->m_ExoticLevels.empty()) return nullptr;
  // The same position as in GetCurrentLevel but without the test of the index, so the answer is
  // known before that level is due. A null entry comes back as null.
  const std::int64_t at = Wrap(GameData().m_ExoticLevelIndex, static_cast<std::int64_t>(list->m_ExoticLevels.size()));
  return list->m_ExoticLevels[static_cast<std::size_t>(at)];
}

int ProgressionManager::GetExoticLevelRotation() {
  const LevelsList* list = GetCurrentLevelList();
  const std::int64_t count = list != nullptr ? static_cast<std::int64_t>(list->m_ExoticLevels.size()) : 0;
  const std::int64_t pass = std::int64_t{m_ExoticLevelCycle} * count;
  // No exotic level, or no cycle: there is only the first pass.
  if (pass <= 0) return 0;
  // Below the first exotic index the difference is negative; holding it at 0 keeps those levels in
  // the first pass.
  const std::int64_t since = std::max<std::int64_t>(0, std::int64_t{GameData().m_CurrentLevel} - m_FirstExoticLevelIndex);
  // With a cycle of 10 and 3 exotic levels a pass is 30 levels: from first index 10, saved level
  // 45 gives 35 / 30 = 1. It follows the saved level, not the exotic counter.
  return static_cast<int>(since / pass);
}

int ProgressionManager::GetRandomLevel() {
  const int count = static_cast<int>(m_AllLevels.size());
  if (count == 0) return -1;
  // The list is a member so that its storage is reused from call to call; it must be emptied
  // before it is filled again.
  m_RandomLevelCandidates.clear();
  for (int i = 0; i < count; ++i) {
    if (GetScoreForLvl(i).m_StarsEarned <= 2) m_RandomLevelCandidates.push_back(i);
  }
  // With no candidate the draw covers all templates, since the draw below needs at least one
  // entry.
  if (m_RandomLevelCandidates.empty()) return platform::Random::Range(0, count);
  return m_RandomLevelCandidates[static_cast<std::size_t>(
      platform::Random::Range(0, static_cast<int>(m_RandomLevelCandidates.size())))];
}

// --- Progress -------------------------------------------------------------------------------------

bool ProgressionManager::IsLevelUnlocked(int level) { return GameData().m_CurrentLevel >= level; }

void ProgressionManager::SetNextLevel() {
  // This also unlocks the new index, because IsLevelUnlocked compares against the same counter.
  Increment(GameData().m_CurrentLevel);
  Save();
}

void ProgressionManager::AdvanceExoticLevel() {
  // The current level stays, so the same index is loaded again, now with its ordinary setup: at
  // index 10 with a cycle of 10, the counter going from 0 to 1 moves the due index to 20.
  Increment(GameData().m_ExoticLevelIndex);
  Save();
}

void ProgressionManager::SetLevelScore(int, int, int) {
  GameData();
  Save();
}

LevelSavedData ProgressionManager::GetScoreForLvl(int) const { return {}; }

bool ProgressionManager::TrySetBestScore(float score) {
  // NaN would fail the comparison below anyway, but positive infinity would pass it, and no later
  // score could ever beat it.
  if (!std::isfinite(score)) {
    platform::Log::Warning("A best score of {} is not a height; the best stays {}", score, GameData().m_BestScore);
    return false;
  }
  // A score equal to the best is not a new best: nothing is saved or raised.
  if (!(score > GameData().m_BestScore)) return false;
  GameData().m_BestScore = score;
  // Saved before the signal, so listeners run with the new best already stored.
  Save();
  OnNewBestScore.Invoke(score);
  return true;
}

int ProgressionManager::GetCurrentStructureSkinRuns() { return GameData().m_CurrentStructureSkinRuns; }

void ProgressionManager::IncrementStructureSkinRuns() {
  Increment(GameData().m_CurrentStructureSkinRuns);
  Save();
}

void ProgressionManager::ResetStructureSkinRuns() {
  GameData().m_CurrentStructureSkinRuns = 0;
  Save();
}

// --- Worlds ---------------------------------------------------------------------------------------

int ProgressionManager::GetWorldCount() const {
  const int templates = static_cast<int>(m_AllLevels.size());
  // Rounds up so that a part-filled world counts: 11 templates give (11 + 4) / 5 = 3 worlds, and
  // none give 0.
  return (templates + c_LevelsPerWorld - 1) / c_LevelsPerWorld;
}

// Worlds count from 0 here, so levels 0 to 4 are world 0, which LevelLabel shows as 1.
int ProgressionManager::GetWorldForLevel(int level) { return level / c_LevelsPerWorld; }

// Level 4 gives 5 % 5 = 0 and is the first boss. The sum is made in 64 bits so that the highest
// int does not overflow.
bool ProgressionManager::IsBossLevel(int level) { return (std::int64_t{level} + 1) % c_LevelsPerWorld == 0; }

bool ProgressionManager::IsFirstWorldLevel(int level) { return level % c_LevelsPerWorld == 0; }

bool ProgressionManager::IsWorldUnlocked(int) const { return true; }

int ProgressionManager::GetStarsForWorld(int) const { return 0; }

int ProgressionManager::GetTotalStars() const { return 3 * static_cast<int>(m_AllLevels.size()); }

std::string ProgressionManager::GetIconForLevel(int index) const {
  // The index is not held to the templates as in GetLevelTemplate: a level past them plays the
  // last template but has no icon.
  if (index < 0 || index >= static_cast<int>(m_AllLevels.size())) return {};
  const platform::SceneObject* root = m_AllLevels[static_cast<std::size_t>(index)].Get();
  const LevelData* level = root != nullptr ? root->GetComponent<LevelData>() : nullptr;
  return level != nullptr ? level->m_LevelIcon : std::string();
}

std::string ProgressionManager::LevelLabel(int index) {
  // Both parts are shown from 1: for index 11, 11 / 5 + 1 is 3 and 11 % 5 + 1 is 2.
  return fmt::format("LVL {}-{}", index / c_LevelsPerWorld + 1, index % c_LevelsPerWorld + 1);
}

// --- Level analytics ------------------------------------------------------------------------------

void ProgressionManager::SendLevelStartData(int) {}

void ProgressionManager::SendLevelCompleteData(int, int, int) {
#if !LINKSPIRE_TESTER
  ++m_PlayedLevelCount;
#endif
}

void ProgressionManager::SendLevelFailedData(bool) {}

void ProgressionManager::RestartLevel(int) {}

void ProgressionManager::OnApplicationPause(bool paused) {
#if !LINKSPIRE_TESTER
  // Reset on the way back rather than on leaving, so the count still stands while the app is in
  // the background.
  if (!paused) m_PlayedLevelCount = 0;
#else
  (void)paused;
#endif
}

void ProgressionManager::ReturnToMain() { platform::SceneManager::LoadScene(c_GameSceneIndex); }

// --- Testers' actions -----------------------------------------------------------------------------

void ProgressionManager::RegisterDebugActions() {
#if LINKSPIRE_TESTER
  using platform::DebugPanel;
  // The actions are held by the panel, not by this object, so they capture a Ref and check it on
  // each press instead of capturing this.
  const platform::Ref<ProgressionManager> self(this);
  // What winning does to the saved game, then the next level: the quick way through many levels.
  DebugPanel::AddAction(c_DebugCategory, "Win level", [self] {
    ProgressionManager* progression = self.Get();
    if (progression == nullptr) return;
    LevelManager* manager = progression->Levels();
    // A negative level index is taken to mean that no level is in play; the saved level then
    // stands in for it.
    const bool playing = manager != nullptr && manager->m_LevelIndex >= 0;
    const int index = playing ? manager->m_LevelIndex : progression->GameData().m_CurrentLevel;
    // The setup in play decides: an exotic level moves the exotic levels on, not the level.
    std::shared_ptr<ProceduralLevel> setup =
        playing ? std::dynamic_pointer_cast<ProceduralLevel>(manager->m_LevelSetup) : nullptr;
    // Reached when nothing is in play or the cast fails: the setup this index would be given now
    // is used instead.
    if (setup == nullptr) setup = progression->GetCurrentLevel(index);
    if (setup != nullptr) {
      setup->OnLevelEnd();
    } else {
      // Without a setup there is no OnLevelEnd to move the save on, so the win counts as an
      // ordinary one.
      progression->SetNextLevel();
    }
    platform::Log::Info("Won level {}: the saved level is {}", index, progression->GameData().m_CurrentLevel);
    progression->LoadNextLevel();
  });
  DebugPanel::AddAction(c_DebugCategory, "Prev\nLvl", [self] {
    ProgressionManager* progression = self.Get();
    LevelManager* manager = progression != nullptr ? progression->Levels() : nullptr;
    // Held at 0, so at level 0 the button loads level 0 again. The saved counters are not touched.
    if (manager != nullptr) progression->LoadLevel(std::max(0, manager->m_LevelIndex - 1));
  });
  DebugPanel::AddAction(c_DebugCategory, "Next\nLvl", [self] {
    ProgressionManager* progression = self.Get();
    LevelManager* manager = progression != nullptr ? progression->Levels() : nullptr;
    // The test comes before the addition below, which would overflow at the highest int.
    if (manager != nullptr && manager->m_LevelIndex < std::numeric_limits<int>::max()) {
      // Only loads: nothing is unlocked, so past the saved level GetLevelTemplate may step down to
      // an earlier template.
      progression->LoadLevel(std::max(0, manager->m_LevelIndex + 1));
    }
  });
  m_DebugActions = true;
#endif
}
