/// @file LevelManager: the load sequence, unloading, replays, the per-level reset, the workers
/// and the upgrades bought while a level waits in the menu.
#include "level/lifecycle/LevelManager.h"

#include "core/markers/HeightMarker.h"
#include "core/markers/HeightRecordFeedback.h"
#include "core/phases/FSMManager.h"
#include "core/screens/views/GameView.h"
#include "core/screens/views/NodesBar.h"
#include "crowd/workers/CrowdCharacter.h"
#include "level/data/LevelData.h"
#include "level/data/StartShapeEvolutionData.h"
#include "level/generation/LevelGeneration.h"
#include "level/generation/ProceduralLevel.h"
#include "level/progression/ProgressionManager.h"
#include "packages/incremental/IncrementalData.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/math/Rounding.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/DelayedCalls.h"
#include "structure/accessories/NodeAccessory.h"
#include "structure/input/InputManager.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"
#include "structure/placement/ECheckLinkType.h"

#include <memory>
#include <utility>

// Replaces the level in play: the old copy is torn down, a new one is placed, counters are reset,
// the content is generated, and workers, goal and height record are set up before the phase goes
// to MAIN_MENU. ResetLevel, ForceLoadLevel and SetSeedToCurrentLevel all end in this sequence,
// which spans several frames and refuses a second request while it runs. UnloadLevel raises
// m_LevelSerial, which tells delayed calls and routines of the old level that they are out of
// date. Upgrades bought later add workers or a ball to the level that is already placed.
platform::Routine LevelManager::LoadLevel(const TemplateAsset& dataRef, int index, std::shared_ptr<ProceduralLevel> level,
                                          bool restarted) {
  if (IsLoading()) {
    platform::Log::Warning("Level {} was asked to load while level {} loads; the request is ignored", index,
                           m_LoadingIndex);
    co_return;
  }
  // Copied before the first wait: the caller's template may not outlive it.
  const TemplateAsset data = dataRef;
  // Tested before anything is changed, which is why the level in play can stay as it is.
  if (!data) {
    platform::Log::Error("Level {} has no template to load; the level in play stays", index);
    co_return;
  }
  // Held by this sequence's frame: the load counts as running until it ends or is stopped.
  const std::shared_ptr<int> running = std::make_shared<int>(index);
  m_RunningLoad = running;
  m_LoadingIndex = index;

  // The index and the template are kept because ResetLevel replays the level from them.
  m_LevelIndex = index;
  m_CurrentLevelPrefab = data;
  // Read before UnloadLevel, which removes the copy; a first load has nothing to clear away and
  // skips the wait.
  const bool hadLevel = static_cast<bool>(m_CurrentLevel);
  UnloadLevel();
  if (hadLevel) {
    // The destroyed level leaves the scene and its bodies the physics world.
    co_await platform::NextFixedStep();
    co_await platform::EndOfFrame();
  }

  LevelData* levelData = LevelGeneration::PlaceLevelCopy(*this, data);
  if (levelData == nullptr) co_return;
  if (LevelViewCamera* camera = Cam()) camera->MoveTo(m_CurrentLevel->transform().position());
  // The counters are reset before generation and the first checkpoint, so what those two steps set
  // is not wiped.
  ResetEndless();
  if (!GenerateLevel(restarted, level)) co_return;
  if (m_UseCheckpoints) CompleteCheckpoint(false);
  // The full height includes the starting height: 200 units generated on a start of 50 gives 250.
  levelData->Init(static_cast<float>(m_CurrentLevelHeight + StartingLevelHeight()), LevelSetup());
  if (const std::optional<glm::vec2> workers = levelData->WorkersSpawnPosition()) {
    SpawnPeopleGroup(*workers, levelData->WorkersCount(), false);
  }
  m_LevelGoal = levelData->GetGoal();
  if (m_UsePerfect) {
    const Ball* highest = HighestBall();
    // The record starts at the top of the starting structure, so only something built higher can
    // beat it. This replaces the empty record set by ResetEndless.
    m_HeightRecord = highest != nullptr ? highest->transform().position().y : c_NoHeight;
    // Spawned under the level, so it leaves the scene together with the level copy.
    if (platform::SceneObject* record = Spawn(m_HeightRecordFeedback, glm::vec3(0.0f), true)) {
      if (auto* feedback = record->GetComponent<HeightRecordFeedback>()) {
        feedback->Init(static_cast<float>(StartingLevelHeight()), m_HeightRecord, false);
      }
    }
  }
  if (InputManager* input = InputManager::Instance()) input->GetLevelInfo(*levelData);
  // Cleared after generation, so nothing placed while the level was built counts toward the
  // player's score.
  m_CurrentScore = 0;
  m_ConnectedToChief = false;
  // Input stays off through the two waits below, while the level is not yet ready for play.
  EnableInputs(false);

  // The new bodies get a physics step and a complete frame before the menu phase begins.
  co_await platform::NextFixedStep();
  co_await platform::EndOfFrame();
  if (FSMManager* fsm = Fsm()) fsm->ChangePhase(GamePhase::MAIN_MENU);
  m_DeadByNodes = false;
  m_Revived = false;
  m_ReviveCount = 0;
  platform::Log::Info("Level {} loaded: {} units high, checkpoints every {}", m_LevelIndex, m_CurrentLevelHeight,
                      m_LevelCheckpointSize);
  // Raised last, so listeners find a level that is complete and in its menu phase. Without a
  // procedural setup there is nothing to pass and the event is not raised.
  if (ProceduralLevel* setup = LevelSetup()) EventOnLevelInitialized().Invoke(*setup, m_LevelIndex, *levelData);
}

void LevelManager::UnloadLevel() {
  // What the level started ends with it, whether or not a copy is there.
  ++m_LevelSerial;
  platform::DelayedCalls& calls = platform::DelayedCalls::Main();
  calls.Cancel(m_EndGameCall);
  // The pending freezes belong to the old structure and must not fire on the next one.
  for (const platform::DelayedCallHandle& freeze : m_FreezeCalls) calls.Cancel(freeze);
  m_FreezeCalls.clear();
  StopRoutine(m_GoBackDown);
  m_CheckpointPending = false;
  // Everything above also has to happen when no copy exists; what follows needs one.
  if (!m_CurrentLevel) return;
  LevelGeneration::UnloadLevel(*this);
  // Workers are spawned without the level as parent, so removing the level copy does not take them
  // along.
  for (const platform::Ref<CrowdCharacter>& worker : m_People) {
    if (CrowdCharacter* character = worker.Get()) platform::Destroy(character->gameObject());
  }
  m_People.clear();
  m_LevelGoal = nullptr;
}

// Returns false when generation fails, which ends the load. The progress bar gets its marks only
// afterwards, when the marks and the height belong to the new level.
bool LevelManager::GenerateLevel(bool replaying, const std::shared_ptr<ProceduralLevel>& levelToUse) {
  if (!LevelGeneration::GenerateLevel(*this, levelToUse, replaying)) return false;
  if (GameView* ui = UI()) ui->PlaceCheckpoints(m_CheckpointMarks, m_CurrentLevelHeight);
  return true;
}

void LevelManager::ResetEndless() {
  // Set first, because the bar and the score shown below are filled from it.
  CurrentNodeCount = m_StartingNodeCount;
  if (NodesBar* bar = Bar()) bar->Init(CurrentNodeCount);
  if (GameView* ui = UI()) ui->SetScore(CurrentNodeCount);
  m_CurrentCheckpoint = 0;
  m_HeightRecord = c_NoHeight;
  m_PerfectValue = 0.0f;
  m_ZeroNodesTimer = 0.0f;
  m_LevelTimer = 0.0f;
  m_CheckpointPending = false;
  // UnloadLevel may have stopped GoBackDown halfway through a revive, before it could restore the
  // rule and lock the camera itself.
  RestoreOffscreenRule();
  if (HeightMarker* marker = m_CheckpointMarker.Get()) {
    // Without checkpoints the marker receives the value that stands for no height.
    marker->SetHeight(m_UseCheckpoints ? 0.0f : c_NoHeight, 0);
    marker->ResetCheckpoints();
  }
}

// The first argument is ignored. The second is passed on inverted: ForceLoadLevel gives true, so
// LoadLevel gets restarted as false, while SetSeedToCurrentLevel gives false and gets a restarted
// level.
void LevelManager::ResetLevel(bool, bool cycleGeneration) {
  if (IsLoading()) {
    platform::Log::Warning("Level {} was asked to replay while level {} loads; the request is ignored", m_LevelIndex,
                           m_LoadingIndex);
    return;
  }
  if (ProgressionManager* progression = Progression()) progression->RestartLevel(m_LevelIndex);
  if (!m_CurrentLevelPrefab) {
    platform::Log::Warning("There is no level to replay");
    return;
  }
  // The cast shares ownership, so the setup stays alive across the waits of the load even if
  // m_LevelSetup is replaced. It is null when the setup is of another type.
  std::shared_ptr<ProceduralLevel> setup = std::dynamic_pointer_cast<ProceduralLevel>(m_LevelSetup);
  StartRoutine(LoadLevel(m_CurrentLevelPrefab, m_LevelIndex, std::move(setup), !cycleGeneration));
}

void LevelManager::ForceLoadLevel(int levelNumber) {
  // ResetLevel makes the same test, but too late for this method: the index written below would
  // already have changed the number of the level that is loading.
  if (IsLoading()) {
    platform::Log::Warning("Level {} was asked to load while level {} loads; the request is ignored", levelNumber,
                           m_LoadingIndex);
    return;
  }
  m_LevelIndex = levelNumber;
  ResetLevel(false, true);
}

void LevelManager::SetSeedToCurrentLevel() {
  m_Seed = m_LevelIndex;
  ResetLevel(false, false);
}

// --- Workers ------------------------------------------------------------------------------------

void LevelManager::SpawnPeopleGroup(glm::vec2 pos, int amount, bool feedback) {
  if (amount <= 0) return;
  if (m_PeoplePrefab.empty()) {
    platform::Log::Warning("LevelManager: no worker template; {} workers are not made", amount);
    return;
  }
  const glm::vec3 at(pos.x, pos.y, 0.0f);
  for (int i = 0; i < amount; ++i) {
    // The templates are used in turn across groups: with 3 templates and 4 workers already listed,
    // the next one uses index 1.
    const TemplateAsset& look = m_PeoplePrefab[m_People.size() % m_PeoplePrefab.size()];
    platform::SceneObject* object = Spawn(look, at, false);
    CrowdCharacter* worker = object != nullptr ? object->GetComponent<CrowdCharacter>() : nullptr;
    if (worker == nullptr) {
      platform::Log::Error("LevelManager: the worker template '{}' holds no CrowdCharacter", look.m_Path);
      if (object != nullptr) platform::Destroy(*object);
      // One unusable template ends the group; workers made before it stay in the level.
      return;
    }
    m_People.emplace_back(worker);
    if (feedback) {
      if (platform::SceneObject* puff = Spawn(m_PeopleSpawnFX, at, false)) platform::Destroy(*puff, c_EffectLifetime);
    }
    // Taken after the worker joined the list, so it equals its position there: the fifth worker
    // gets 4.
    worker->m_CharIndex = static_cast<int>(m_People.size()) - 1;
    // Kept so that a worker bought later can appear at the same place when no node is available.
    worker->m_StartPos = pos;
  }
}

// --- Upgrades bought in the menu ------------------------------------------------------------------

void LevelManager::Incremental_OnIncomeUpdated(IncrementalFramework::IncrementalData&) {
  BallManager* balls = Balls();
  if (balls == nullptr || !m_CurrentLevel) return;
  const int count = balls->BallsCount();
  // An empty structure gives no node, which avoids a draw from an empty range.
  const Ball* node = count > 0 ? balls->GetBall(platform::Random::Range(0, count)) : nullptr;
  // One node is drawn and there is no second draw: if it is the goal, the new worker starts where
  // the first living worker did.
  if (node != nullptr && !node->IsGoal()) {
    const glm::vec3 position = node->transform().position();
    SpawnPeopleGroup({position.x, position.y}, 1, true);
    return;
  }
  for (const platform::Ref<CrowdCharacter>& worker : m_People) {
    if (const CrowdCharacter* first = worker.Get()) {
      SpawnPeopleGroup(first->m_StartPos, 1, true);
      return;
    }
  }
}

// Adds the ball that the purchase has unlocked to the structure waiting in the menu. The upgrade's
// value, rounded, is the number of the entry in the shape data, which gives the position, the
// fixing and an optional accessory.
void LevelManager::Incremental_OnStartingNodesUpdated(IncrementalFramework::IncrementalData& sender) {
  BallManager* balls = Balls();
  const auto* evolution = dynamic_cast<const StartShapeEvolutionData*>(m_StartingNodesEvolutionData.get());
  if (balls == nullptr || evolution == nullptr || !m_CurrentLevel) return;
  const int n = platform::RoundToInt(sender.GetCurrentValue());
  const BallData data = evolution->GetBallData(n);
  const glm::vec3 root = m_CurrentLevel->transform().position();
  // Entries are relative to the level: a root at (0, 10), an offset of (1, 2) and an entry at (3,
  // 4) put the ball at (4, 16).
  const glm::vec3 position(root.x + evolution->m_Offset.x + data.m_Pos.x, root.y + evolution->m_Offset.y + data.m_Pos.y,
                           0.0f);
  const int index = balls->CreateBall(position, true, false, false);
  if (index < 0) return;
  // The ball is placed and its fixing decided before ValidateBall makes it part of the structure.
  balls->SetBallPosition(index, position, true, ECheckLinkType::NORMAL);
  if (Ball* ball = balls->GetBall(index)) ball->Freeze(data.m_Fixed, true);
  balls->ValidateBall(index, false, false, ECheckLinkType::NORMAL, false);
  // Looked up again by index, since the pointer from before validation may no longer hold.
  Ball* ball = balls->GetBall(index);
  if (!data.m_Accessory || ball == nullptr) return;
  platform::SceneObject* object = platform::Instantiate(*data.m_Accessory.Get(), ball->transform().position(),
                                                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (NodeAccessory* accessory = object != nullptr ? object->GetComponent<NodeAccessory>() : nullptr) {
    accessory->AttachToBall(*ball);
  } else if (object != nullptr) {
    platform::Log::Error("LevelManager: the accessory template '{}' holds no NodeAccessory", data.m_Accessory.m_Path);
    // An instance that cannot be attached would otherwise stay in the scene on its own.
    platform::Destroy(*object);
  }
}
