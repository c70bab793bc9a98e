/// @file LevelManager: its fields, its creation and subscriptions, the managers it reaches,
/// the options and the height score.
#include "level/lifecycle/LevelManager.h"

#include "core/config/GameConfig.h"
#include "core/incremental/IncrementalDataConfig.h"
#include "core/incremental/IncrementalDataWrapper.h"
#include "core/markers/HeightMarker.h"
#include "core/phases/FSMManager.h"
#include "core/phases/InputControl.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/screens/views/GameView.h"
#include "core/screens/views/NodesBarView.h"
#include "core/tuning/LevelSettings.h"
#include "crowd/workers/CrowdCharacter.h"
#include "level/data/LevelData.h"
#include "level/generation/LevelGeneration.h"
#include "level/generation/ProceduralLevel.h"
#include "level/lifecycle/CheckpointLayout.h"
#include "level/progression/ProgressionManager.h"
#include "packages/incremental/IncrementalData.h"
#include "platform/assets/AssetField.h"
#include "platform/log/Log.h"
#include "platform/persist/Prefs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/input/InputManager.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include <bit>
#include <utility>

// Connects the level manager to the rest of the game: it registers the component, lists its
// authored fields, subscribes to phases, placed balls and upgrades, and looks up the other
// managers on demand. Awake prepares the state and the subscriptions, Start makes up for a phase
// manager that was not there yet, and OnDestroySpecific ends the subscriptions. The lookups can
// return null, and the small helpers built on them turn that into a neutral answer such as false,
// NONE or an unchanged value. The height score passes through one setter that announces and saves
// it.
REGISTER_COMPONENT(LevelManager);

// The event is owned by the generation code; this only gives it a second way in.
LevelManager::LevelEvent& LevelManager::EventOnLevelGenerated() { return LevelGeneration::EventOnLevelGenerated(); }

LevelManager::LevelEvent& LevelManager::EventOnLevelInitialized() {
  // Created on first use and shared by all managers. It outlives the scene, so a subscriber must
  // end its own subscription.
  static LevelEvent s_Event;
  return s_Event;
}

platform::Signal<bool, int>& LevelManager::EventOnGameComplete() {
  // The flag is true from EndGame and false from LevelFailed; the number is the highest height
  // reached in both cases.
  static platform::Signal<bool, int> s_Event;
  return s_Event;
}

platform::Signal<int, int>& LevelManager::EventOnHeightScoreUpdated() {
  // Carries the old score first and the new one second.
  static platform::Signal<int, int> s_Event;
  return s_Event;
}

// Lists the values that content can set. Running state such as the level index, the score or the
// timers is left out and is set in code.
void LevelManager::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_StartingNodeCount", m_StartingNodeCount);
  fields.Add("m_ReviveNodeCount", m_ReviveNodeCount);
  fields.Add("m_ReviveNodesFeedback", m_ReviveNodesFeedback);
  fields.Add("m_NodesPerMeter", m_NodesPerMeter);
  fields.Add("m_MaxLevel", m_MaxLevel);
  fields.Add("m_GoalHeight", m_GoalHeight);
  // This one is authored but also changes during a checkpoint revive, which is why Awake keeps a
  // copy of it.
  fields.Add("m_LoseWhenOffscreen", m_LoseWhenOffscreen);
  fields.Add("m_CheckpointPinIncremental", m_CheckpointPinIncremental);
  fields.Add("m_StartingNodesEvolutionData", m_StartingNodesEvolutionData);
  fields.Add("m_UseCheckpoints", m_UseCheckpoints);
  fields.Add("m_CheckpointHeight", m_CheckpointHeight);
  fields.Add("m_CheckpointHeightSnapping", m_CheckpointHeightSnapping);
  fields.Add("m_CheckpointTolerance", m_CheckpointTolerance);
  fields.Add("m_CheckpointMargin", m_CheckpointMargin);
  fields.Add("m_CheckpointMarker", m_CheckpointMarker);
  fields.Add("m_UsePerfect", m_UsePerfect);
  fields.Add("m_MetersToPerfect", m_MetersToPerfect);
  fields.Add("m_HeightRecordFeedback", m_HeightRecordFeedback);
  fields.Add("m_PerfectNodeFeedback", m_PerfectNodeFeedback);
  fields.Add("m_PeoplePrefab", m_PeoplePrefab);
  fields.Add("m_PeopleSpawnFX", m_PeopleSpawnFX);
  fields.Add("m_UseEnergy", m_UseEnergy);
}

void LevelManager::OnValidate() {
  // A step of 0 or -5 becomes 1, the same floor that CheckpointLayout::Snap applies.
  if (m_CheckpointHeightSnapping < 1) {
    platform::Log::Warning("LevelManager: m_CheckpointHeightSnapping {} is below 1; heights snap to whole units",
                           m_CheckpointHeightSnapping);
    m_CheckpointHeightSnapping = 1;
  }
  // A warning is enough here, because SpawnPeopleGroup checks for the empty list itself and makes
  // nobody.
  if (m_PeoplePrefab.empty()) {
    platform::Log::Warning("LevelManager: no worker template (m_PeoplePrefab); levels start without workers");
  }
}

// --- Creation -------------------------------------------------------------------------------------

void LevelManager::Awake() {
  // The phase manager may not exist yet at this point; Start tries again.
  SubscribeToPhases();
  // Copied before play can change m_LoseWhenOffscreen, so RestoreOffscreenRule has the authored
  // value to return to.
  m_OffscreenDeath = m_LoseWhenOffscreen;
  m_LevelIndex = -2;
  // Must come before SubscribeToUpgrades, which takes its records from this configuration.
  m_CurrentIncrementalConfig = IncrementalDataWrapper::GetCurrentConfig();
  SubscribeToUpgrades();
  // The node manager's event is static: the token ends the subscription with this manager.
  m_BallValidatedToken =
      BallManager::OnBallValidated().Subscribe([this](Ball& ball, bool playerPlaced) { OnBallValidated(ball, playerPlaced); });
  // Reading the option writes a new player's default.
  (void)HapticOption::IsOn();
  // Going through the setter announces the stored score to listeners at startup. A player without
  // a saved score begins at 0.
  SetCurrentHeightScore(platform::Prefs::GetInt(c_CurrentHeightScore, 0));
}

void LevelManager::Start() { SubscribeToPhases(); }

void LevelManager::SubscribeToPhases() {
  // Awake and Start both call this; without the test each phase would be handled twice.
  if (m_PhaseToken.IsSubscribed()) return;
  if (FSMManager* fsm = Fsm()) {
    m_PhaseToken = fsm->onGamePhaseStarted.Subscribe([this](GamePhase phase) { OnGamePhaseStarted(phase); });
  }
}

// Each record is looked up and subscribed on its own, so a missing one does not disable the other.
// An absent configuration gives two null records and ends in the error below.
void LevelManager::SubscribeToUpgrades() {
  // The records are data assets that outlive the scene: the tokens end the subscriptions with
  // this manager, so a purchase after going home never reaches a destroyed one.
  IncrementalDataConfig* config = m_CurrentIncrementalConfig.get();
  std::shared_ptr<IncrementalFramework::IncrementalData> income =
      config != nullptr ? config->GetDataByKey(EIncrementalDataType::INCOME) : nullptr;
  std::shared_ptr<IncrementalFramework::IncrementalData> base =
      config != nullptr ? config->GetDataByKey(EIncrementalDataType::BASE_STRUCTURE) : nullptr;
  if (income != nullptr) {
    m_IncomeToken = income->onInstanceIncremented.Subscribe(
        [this](IncrementalFramework::IncrementalData& sender) { Incremental_OnIncomeUpdated(sender); });
  }
  if (base != nullptr) {
    m_StartingNodesToken = base->onInstanceIncremented.Subscribe(
        [this](IncrementalFramework::IncrementalData& sender) { Incremental_OnStartingNodesUpdated(sender); });
  }
  if (income == nullptr || base == nullptr) {
    platform::Log::Error("LevelManager: the upgrade configuration has no {} record; buying it changes no level",
                         income == nullptr ? "INCOME" : "BASE_STRUCTURE");
  }
}

void LevelManager::OnDestroySpecific() {
  // Released here explicitly, because the lambdas behind these tokens capture this manager and
  // must not run after it is gone.
  m_PhaseToken.Reset();
  m_BallValidatedToken.Reset();
  m_IncomeToken.Reset();
  m_StartingNodesToken.Reset();
}

// --- Other managers ---------------------------------------------------------------------------------

FSMManager* LevelManager::Fsm() {
  // Looked up on first use and kept; an empty or expired reference is simply looked up again.
  if (!m_FSM) m_FSM = FSMManager::Instance();
  return m_FSM.Get();
}

GamePhase LevelManager::CurrentPhase() const {
  // A const method cannot fill the cache, so it uses the cached manager or asks for the instance
  // each time. Without one the phase is NONE, which fails every test for GAME.
  const FSMManager* fsm = m_FSM ? m_FSM.Get() : FSMManager::Instance();
  return fsm != nullptr ? fsm->currentPhase() : GamePhase::NONE;
}

BallManager* LevelManager::Balls() const { return BallManager::Instance(); }

InputControl* LevelManager::Inputs() const {
  // The input manager takes precedence; the phase manager's input control is the fallback for a
  // scene without one.
  if (InputManager* input = InputManager::Instance()) return input;
  const FSMManager* fsm = m_FSM ? m_FSM.Get() : FSMManager::Instance();
  return fsm != nullptr ? fsm->GetInput() : nullptr;
}

void LevelManager::EnableInputs(bool enabled) {
  if (InputControl* input = Inputs()) input->EnableInputs(enabled);
}

// Searched for on every call and possibly null, so callers keep the result in a local and test it.
LevelViewCamera* LevelManager::Cam() const { return FindInterface<LevelViewCamera>().Get(); }

GameView* LevelManager::UI() const { return GameView::Instance(); }

NodesBar* LevelManager::Bar() const {
  const NodesBarView* view = NodesBarView::Instance();
  return view != nullptr ? view->m_NodesBar.Get() : nullptr;
}

ProgressionManager* LevelManager::Progression() const { return ProgressionManager::Instance(); }

Ball* LevelManager::HighestBall() const {
  const BallManager* balls = Balls();
  return balls != nullptr ? balls->HighestBall() : nullptr;
}

// The setup is held as a general data asset. The result is null both when none is set and when it
// is of another type, so one test covers both.
ProceduralLevel* LevelManager::LevelSetup() const { return dynamic_cast<ProceduralLevel*>(m_LevelSetup.get()); }

const LevelSettings* LevelManager::Settings() const {
  const ProceduralLevel* setup = LevelSetup();
  // The pointer does not own the settings; use it at once and do not keep it across a wait or a
  // change of setup.
  return setup != nullptr ? setup->GetLevelSettings().get() : nullptr;
}

LevelData* LevelManager::GetCurrentLevel() const {
  // The reference is empty once the level copy is destroyed, so the result is null between two
  // levels.
  platform::SceneObject* level = m_CurrentLevel.Get();
  return level != nullptr ? level->GetComponent<LevelData>() : nullptr;
}

// Returns the shared configuration itself and not a copy; it can be empty, as the unit conversions
// below allow for.
const std::shared_ptr<GameConfig>& LevelManager::GetGameConfig() const { return RemoteConfigLoader::CurrentGameConfig; }

bool LevelManager::InfiniteBalls() const {
  const LevelSettings* settings = Settings();
  return settings != nullptr && settings->m_InfiniteNodes;
}

bool LevelManager::IsBonusLevel() const {
  const LevelSettings* settings = Settings();
  return settings != nullptr && settings->isBonusLevel;
}

platform::SceneObject* LevelManager::Spawn(const TemplateAsset& original, glm::vec3 position, bool underLevel) {
  // An unset template gives null and no error, so optional effects can be left out of the content.
  if (!original) return nullptr;
  // Without a level, or when not asked for, the object gets no parent and does not disappear with
  // the level.
  platform::Transform* parent = underLevel && m_CurrentLevel ? &m_CurrentLevel->transform() : nullptr;
  return platform::Instantiate(*original.Get(), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
}

// --- Heights and options ------------------------------------------------------------------------

void LevelManager::SetLevelSetup(std::shared_ptr<platform::DataAsset> setup, int startingLevelHeight) {
  m_LevelSetup = std::move(setup);
  m_StartingLevelHeight = startingLevelHeight;
}

// Rounds down, never to the nearest: with a step of 10, 137 becomes 130.
int LevelManager::SnapHeightValue(float value) const { return CheckpointLayout::Snap(value, m_CheckpointHeightSnapping); }

void LevelManager::SetCurrentHeightScore(int score) {
  const int old = m_CurrentHeightScore;
  // Raised before the field changes, so a listener that reads the manager still sees the old score
  // and must take the new one from the argument. It is raised even when both are equal.
  EventOnHeightScoreUpdated().Invoke(old, score);
  m_CurrentHeightScore = score;
  // Saved on every change, so the score that Awake reads is the last one set.
  platform::Prefs::SetInt(c_CurrentHeightScore, score);
}

float LevelManager::ConvertUnitToMeter(float unit) const {
  const std::shared_ptr<GameConfig>& config = GetGameConfig();
  // Without a configuration one unit counts as one meter, here and in the reverse conversion.
  return config != nullptr ? config->FromUnitToMeter(unit) : unit;
}

float LevelManager::ConvertMeterToUnit(float meter) const {
  const std::shared_ptr<GameConfig>& config = GetGameConfig();
  return config != nullptr ? config->FromMeterToUnit(meter) : meter;
}

// Folds the level state into one number, so two runs can be compared. The seed is the starting
// value, which lets the hash of another object be passed in and continued.
std::uint64_t LevelManager::StateHash(std::uint64_t seed) const {
  std::uint64_t hash = seed;
  const auto mix = [&hash](std::uint32_t bits) {
    // Bytes are taken by shifting, lowest first, so the result does not depend on the machine's
    // byte order: 0x01020304 goes in as 04, 03, 02, 01. The multiplication wraps, as unsigned
    // arithmetic does.
    for (int byte = 0; byte < 4; ++byte) {
      hash ^= (bits >> (8 * byte)) & 0xFFu;
      hash *= 1099511628211ull;
    }
  };
  // A negative value converts in a defined way: -2 becomes 0xFFFFFFFE.
  const auto mixInt = [&mix](int value) { mix(static_cast<std::uint32_t>(value)); };
  // The exact bits are used with no rounding, so even the smallest difference between two floats
  // changes the hash, and 0.0 differs from -0.0.
  const auto mixFloat = [&mix](float value) { mix(std::bit_cast<std::uint32_t>(value)); };
  // The order of the values is part of the result: moving, adding or removing one changes the hash
  // of the same state. Of the workers only the number counts, including references that are empty
  // by now.
  for (const int value : {m_LevelIndex, m_Seed, CurrentNodeCount, m_CurrentScore, m_CurrentCheckpoint,
                          m_LevelCheckpointSize, m_CurrentLevelHeight, MaxReachedHeight, m_ReviveCount,
                          m_CurrentHeightScore, static_cast<int>(m_People.size())}) {
    mixInt(value);
  }
  for (const float value : {m_HeightRecord, m_PerfectValue, m_LevelTimer, m_ZeroNodesTimer}) mixFloat(value);
  for (const bool flag : {m_ConnectedToChief, m_DeadByNodes, m_Revived, m_LoseWhenOffscreen,
                          static_cast<bool>(m_CurrentLevel)}) {
    // Each flag goes in as a full integer, four bytes like the other values.
    mixInt(flag ? 1 : 0);
  }
  return hash;
}
