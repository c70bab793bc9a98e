/// @file LevelManager: the goal link, success and failure, the two revives and the stars.
#include "level/lifecycle/LevelManager.h"

#include "core/markers/ExtraNodesText.h"
#include "core/phases/FSMManager.h"
#include "core/tuning/LevelSettings.h"
#include "crowd/goals/Goal.h"
#include "crowd/workers/CrowdCharacter.h"
#include "level/data/LevelData.h"
#include "level/generation/ProceduralLevel.h"
#include "level/lifecycle/EndMinigameStatus.h"
#include "level/progression/ProgressionManager.h"
#include "platform/log/Log.h"
#include "platform/math/Rounding.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/RoutineWait.h"
#include "structure/input/InputManager.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

// --- The goal -----------------------------------------------------------------------------------

void LevelManager::ConnectToChief() {
  // The flag makes the goal link count once per level, however often the structure touches the
  // goal; LoadLevel clears it for the next level.
  if (m_ConnectedToChief) return;
  // Only a node placed in play reaches the goal; a node the menu's upgrade adds does not.
  if (Fsm() != nullptr && CurrentPhase() != GamePhase::GAME) {
    // This return comes before the flag is set, so a touch outside play does not use up the link
    // and a later one in GAME still counts.
    platform::Log::Info("The structure touched the goal outside play ({}); it does not count", ToString(CurrentPhase()));
    return;
  }
  if (Goal* goal = m_LevelGoal.Get()) goal->ConnectToChief();
  if (BallManager* balls = Balls(); balls != nullptr && balls->HighestBall() != nullptr) {
    balls->FreezeAllBalls(balls->HighestBall(), c_FreezeAllMaxDuration, false);
  }
  m_ConnectedToChief = true;
  EnableInputs(false);
  if (InputManager* input = InputManager::Instance()) input->HideBallOrigin();
  const LevelSettings* settings = Settings();
  const InterfaceRef<EndMinigameStatus> minigame = FindInterface<EndMinigameStatus>();
  // With the minigame, the level goes to MINIGAME and no win is scheduled here. If the setting is
  // off, the scene has no minigame or it has already run, the delayed win below takes over.
  if (settings != nullptr && settings->m_LaunchEndingMinigame && minigame && !minigame->HasMinigameLaunched()) {
    if (FSMManager* fsm = Fsm()) fsm->ChangePhase(GamePhase::MINIGAME);
    return;
  }
  ScheduleEndGame();
}

// Arms the single delayed call that wins the level. An earlier call is cancelled first, so at most
// one is pending, and its handle stays in m_EndGameCall for EndGame, LevelFailed and UnloadLevel
// to cancel.
void LevelManager::ScheduleEndGame() {
  platform::DelayedCalls& calls = platform::DelayedCalls::Main();
  calls.Cancel(m_EndGameCall);
  // Captured by value: UnloadLevel raises m_LevelSerial, so a call armed for serial 4 does nothing
  // once the level with serial 5 is in place.
  const int serial = m_LevelSerial;
  // Real time, like the screens: the win comes whatever the game's time scale does meanwhile.
  m_EndGameCall = calls.After(
      Id(), c_EndGameDelay,
      [this, serial] {
        // The state is checked again when the delay ends, because the level may have been
        // replaced, its link cleared or the phase changed in the meantime.
        if (serial != m_LevelSerial || !m_ConnectedToChief || CurrentPhase() != GamePhase::GAME) return;
        EndGame();
      },
      platform::TimeMode::UNSCALED);
}

void LevelManager::ReachedGoal(int ballIndex, Goal& goal) {
  // Stored before the event, so a listener that calls ConnectToChief links to the goal just
  // reached and not to the one taken at load.
  m_LevelGoal = &goal;
  onGoalReached.Invoke(ballIndex, goal);
}

std::optional<std::string> LevelManager::LevelCharacterSprite() const {
  const LevelSettings* settings = Settings();
  return settings != nullptr ? settings->GetSpecificLevelCharacterSprites() : std::nullopt;
}

bool LevelManager::PeopleCanReachNode(const platform::Ref<PathNode>& node) const {
  // A worker that has been destroyed leaves an empty reference in m_People, so each one is tested
  // before use.
  for (const platform::Ref<CrowdCharacter>& worker : m_People) {
    if (CrowdCharacter* character = worker.Get(); character != nullptr && character->CanReachNode(node)) return true;
  }
  return false;
}

bool LevelManager::LevelComplete() const {
  // Without this flag a level with no living worker would count as complete. With three
  // references, one of them empty and two workers at the exit, the result is true; with three
  // empty ones it is false.
  bool any = false;
  for (const platform::Ref<CrowdCharacter>& worker : m_People) {
    const CrowdCharacter* character = worker.Get();
    if (character == nullptr) continue;
    any = true;
    if (!character->m_ReachedExit) return false;
  }
  return any;
}

// --- Success and failure ------------------------------------------------------------------------

void LevelManager::EndGame() {
  const GamePhase phase = CurrentPhase();
  // The win can come from the delayed call or from SkipLevel; the first one to arrive records the
  // result.
  if (phase == GamePhase::SUCCESS || phase == GamePhase::FAILURE) {
    platform::Log::Warning("The level is over already ({}); it is not won again", ToString(phase));
    return;
  }
  // SkipLevel can get here while the delayed win is still pending, so that call is dropped.
  platform::DelayedCalls::Main().Cancel(m_EndGameCall);
  LevelData* level = GetCurrentLevel();
  if (ProgressionManager* progression = Progression()) {
    progression->SendLevelCompleteData(m_LevelIndex, CurrentNodeCount, platform::RoundToInt(m_LevelTimer));
    progression->SetLevelScore(m_LevelIndex, m_CurrentScore, level != nullptr ? level->EarnedStars(m_CurrentScore) : 0);
  }
  if (ProceduralLevel* setup = LevelSetup()) setup->OnLevelEnd();
  const int height = GetCurrentHighestHeight();
  EventOnGameComplete().Invoke(true, height);
  // Only whole meters are added: with a score of 100 and a height worth 12.7 meters, the new score
  // is 112. SetCurrentHeightScore also saves it.
  SetCurrentHeightScore(m_CurrentHeightScore + platform::TruncToInt(ConvertUnitToMeter(static_cast<float>(height))));
  platform::Log::Info("Level {} won with {} nodes placed, {} left", m_LevelIndex, m_CurrentScore, CurrentNodeCount);
  // The phase changes last, when the stars, the level data and the height score are already
  // recorded.
  if (FSMManager* fsm = Fsm()) fsm->ChangePhase(GamePhase::SUCCESS);
}

void LevelManager::SkipLevel() {
  // A skipped level has not gone through ConnectToChief, which otherwise hides the origin, so it
  // is done here before the common win path.
  if (InputManager* input = InputManager::Instance()) input->HideBallOrigin();
  EndGame();
}

void LevelManager::LevelFailed() {
  // Only a level in GAME can fail, so one that is already won, lost or handed to the minigame
  // keeps its result.
  if (CurrentPhase() != GamePhase::GAME) {
    platform::Log::Warning("The level cannot fail outside play ({})", ToString(CurrentPhase()));
    return;
  }
  // A win on its way belongs to the level that is lost now.
  platform::DelayedCalls::Main().Cancel(m_EndGameCall);
  if (ProgressionManager* progression = Progression()) progression->SendLevelFailedData(true);
  // For an exotic level this moves the exotic levels on: one failed attempt uses it up.
  if (ProceduralLevel* setup = LevelSetup()) setup->OnLevelFailed();
  EventOnGameComplete().Invoke(false, GetCurrentHighestHeight());
  platform::Log::Info("Level {} failed: {}", m_LevelIndex, m_DeadByNodes ? "out of nodes" : "the tower fell");
  if (FSMManager* fsm = Fsm()) fsm->ChangePhase(GamePhase::FAILURE);
}

// --- Revives ------------------------------------------------------------------------------------

void LevelManager::ReviveNodes() {
  // A revive needs both a lost level and its copy still in the scene; this check also turns away a
  // second request once play has resumed.
  if (CurrentPhase() != GamePhase::FAILURE || !m_CurrentLevel) {
    platform::Log::Warning("Nothing to revive ({})", ToString(CurrentPhase()));
    return;
  }
  m_Revived = true;
  ++m_ReviveCount;
  AddExtraNodes(m_ReviveNodeCount);
  // Without a camera the text appears at the same offset from the world origin.
  glm::vec3 at(0.0f, c_ReviveFeedbackAbove, 0.0f);
  if (const LevelViewCamera* camera = Cam()) at = camera->ViewPosition() + glm::vec3(0.0f, c_ReviveFeedbackAbove, 0.0f);
  // The camera's own depth would otherwise carry over to the text.
  at.z = 0.0f;
  if (platform::SceneObject* text = Spawn(m_ReviveNodesFeedback, at, false)) {
    if (auto* extra = text->GetComponent<ExtraNodesText>()) extra->Show(m_ReviveNodeCount);
  }
  if (FSMManager* fsm = Fsm()) fsm->ChangePhase(GamePhase::GAME);
  m_DeadByNodes = false;
}

void LevelManager::ReviveCheckpoint() {
  if (CurrentPhase() != GamePhase::FAILURE || !m_CurrentLevel) {
    platform::Log::Warning("Nothing to revive ({})", ToString(CurrentPhase()));
    return;
  }
  m_Revived = true;
  ++m_ReviveCount;
  if (BallManager* balls = Balls()) balls->DestroyAllNonFrozenNodes();
  // m_OffscreenDeath keeps the authored rule, while m_LoseWhenOffscreen is the value in force. The
  // rule is lifted while the camera travels back down to the remaining structure.
  if (m_OffscreenDeath) {
    m_LoseWhenOffscreen = false;
    if (LevelViewCamera* camera = Cam()) {
      camera->SetOnlyGoUp(false);
      // Records that this revive released the camera, so RestoreOffscreenRule locks it again only
      // in that case.
      m_CameraLetDown = true;
    }
  }
  for (const platform::Ref<CrowdCharacter>& worker : m_People) {
    if (CrowdCharacter* character = worker.Get()) character->FakeKill();
  }
  m_DeadByNodes = false;
  m_ZeroNodesTimer = 0.0f;
  // A descent left from an earlier revive would give input back too early, so only one runs at a
  // time.
  StopRoutine(m_GoBackDown);
  m_GoBackDown = StartRoutine(GoBackDown(m_LevelSerial));
}

platform::Routine LevelManager::GoBackDown(int serial) {
  if (FSMManager* fsm = Fsm()) fsm->ChangePhase(GamePhase::GAME);
  // Comes after the phase change, so input is off during the descent whatever the change did to
  // it.
  EnableInputs(false);
  while (true) {
    // Another phase or another level: input stays as they left it; the off-screen rule comes
    // back (a new level's reset gives it back anyway).
    if (serial != m_LevelSerial || CurrentPhase() != GamePhase::GAME) {
      if (serial == m_LevelSerial) RestoreOffscreenRule();
      co_return;
    }
    LevelViewCamera* camera = Cam();
    // A missing camera counts as arrived, otherwise input would stay off for good. The test
    // precedes the wait, so a camera already in place costs no frame.
    if (camera == nullptr || camera->InPosition()) break;
    co_await platform::NextFrame();
  }
  EnableInputs(true);
  RestoreOffscreenRule();
}

void LevelManager::RestoreOffscreenRule() {
  // Can be called at any time, even with no revive under way: it then writes back the authored
  // value and leaves the camera alone.
  m_LoseWhenOffscreen = m_OffscreenDeath;
  if (m_CameraLetDown) {
    if (LevelViewCamera* camera = Cam()) camera->SetOnlyGoUp(true);
    m_CameraLetDown = false;
  }
}

// --- Stars ----------------------------------------------------------------------------------------

std::array<int, 3> LevelManager::GetStarScores() const {
  const LevelData* level = GetCurrentLevel();
  if (level == nullptr) return {0, 0, 0};
  // The order is three, two, one star, so index 0 holds the score for the best result.
  return {level->m_ThreeStarsScore, level->m_TwoStarsScore, level->m_OneStarScore};
}

int LevelManager::GetEarnedStars() const {
  const LevelData* level = GetCurrentLevel();
  // Uses the running score, so the answer can change during play; EndGame computes the stored
  // stars in the same way.
  return level != nullptr ? level->EarnedStars(m_CurrentScore) : 0;
}

int LevelManager::GetGoalCount() const {
  const LevelData* level = GetCurrentLevel();
  return level != nullptr ? level->m_GoalCount : 0;
}
