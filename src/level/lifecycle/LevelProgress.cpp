/// @file LevelManager: the structure's height and progress, the checkpoints and the two
/// failures watched while a level is played.
#include "level/lifecycle/LevelManager.h"

#include "core/ads/AdsManager.h"
#include "core/markers/HeightMarker.h"
#include "core/phases/InputControl.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/screens/views/GameView.h"
#include "level/chunks/ChunkData.h"
#include "level/generation/ProceduralLevel.h"
#include "packages/incremental/IncrementalData.h"
#include "platform/log/Log.h"
#include "platform/math/Rounding.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include <cmath>

// --- Frame and physics step -------------------------------------------------------------------

void LevelManager::Update() {
  if (!m_CurrentLevel || IsLoading()) return;
  const GamePhase phase = CurrentPhase();
  if (phase == GamePhase::GAME) m_LevelTimer += platform::Time::deltaTime;
  if (phase != GamePhase::GAME && phase != GamePhase::MINIGAME) return;
  const Ball* highest = HighestBall();
  if (highest == nullptr) return;
  if (phase == GamePhase::GAME) {
    const float y = highest->transform().position().y;
    if (GameView* ui = UI()) ui->UpdateProgression(Progress(y));
    VerifyCheckpointValidation(RemoteConfigLoader::RemoteConfigSettings.FSOnCheckpoint);
    if (!IsBonusLevel() && IsOffscreen(y)) LevelFailed();
  }
  MaxReachedHeight = std::max(MaxReachedHeight, GetCurrentHighestHeight());
}

void LevelManager::FixedUpdate() {
  if (!m_CurrentLevel || IsLoading() || CurrentPhase() != GamePhase::GAME) return;
  if (CurrentNodeCount > 0 || InfiniteBalls() || IsBonusLevel()) {
    // Nodes came back in time (a checkpoint, a power-up): building goes on.
    if (m_ZeroNodesTimer > 0.0f) {
      m_ZeroNodesTimer = 0.0f;
      if (InputControl* input = Inputs(); input != nullptr && !input->InputsEnabled()) input->EnableInputs(true);
    }
    return;
  }
  EnableInputs(false);
  // The goal is linked already: the last node reached it.
  if (m_ConnectedToChief) return;
  m_ZeroNodesTimer += platform::Time::fixedDeltaTime;
  if (m_ZeroNodesTimer + static_cast<float>(platform::Time::c_DueTolerance) >= c_OutOfNodesDelay) {
    m_DeadByNodes = true;
    m_ZeroNodesTimer = 0.0f;
    LevelFailed();
  }
}

// --- Heights ------------------------------------------------------------------------------------

float LevelManager::Progress(float y) const {
  if (m_CurrentLevelHeight <= 0) return 0.0f;
  return 1.0f - (static_cast<float>(m_CurrentLevelTop()) - y) / static_cast<float>(m_CurrentLevelHeight);
}

int LevelManager::GetCurrentHighestHeight() const {
  const Ball* highest = HighestBall();
  if (highest == nullptr) return 0;
  return platform::CeilToInt(highest->transform().position().y) - StartingLevelHeight();
}

bool LevelManager::IsOffscreen(float height) const {
  if (!m_LoseWhenOffscreen) return false;
  const LevelViewCamera* camera = Cam();
  if (camera == nullptr) return false;
  return height <= camera->ViewPosition().y - camera->ViewHalfHeight();
}

// --- Checkpoints --------------------------------------------------------------------------------

namespace {

/// The top of the first generated chunk whose top is at or above `height`, plus `margin`; none
/// when no chunk reaches it (the setup's GetChunkAtDistance answers 0 then, which is also a
/// real height).
std::optional<float> ChunkTopAtOrAbove(const ProceduralLevel& setup, float height, float margin) {
  for (const GeneratedChunk& record : setup.m_GeneratedChunks) {
    ChunkData* chunk = record.chunk.Get();
    if (chunk == nullptr) continue;
    const float top = chunk->Top().y;
    if (top >= height) return top + margin;
  }
  return std::nullopt;
}

}  // namespace

std::optional<float> LevelManager::NextCheckpointTarget() const {
  float target = static_cast<float>(m_CurrentCheckpointHeight());
  if (RemoteConfigLoader::RemoteConfigSettings.GPE) {
    const ProceduralLevel* setup = LevelSetup();
    const std::optional<float> chunk =
        setup != nullptr ? ChunkTopAtOrAbove(*setup, target, m_CheckpointMargin) : std::nullopt;
    if (!chunk) return std::nullopt;
    target = *chunk;
  }
  // None left below the goal; none at or below the start, where the structure already stands.
  if (target <= static_cast<float>(StartingLevelHeight()) || target >= static_cast<float>(m_CurrentLevelTop())) {
    return std::nullopt;
  }
  return target;
}

void LevelManager::VerifyCheckpointValidation(bool showAds) {
  // Asked once: while the interstitial's continuation is pending, the checkpoint is complete
  // already as far as this check goes.
  if (!m_UseCheckpoints || m_CheckpointPending) return;
  const std::optional<float> target = NextCheckpointTarget();
  const Ball* highest = HighestBall();
  if (!target || highest == nullptr) return;
  if (highest->transform().position().y < *target - m_CheckpointTolerance) return;
  if (!showAds) {
    CompleteCheckpoint(true);
    return;
  }
  m_CheckpointPending = true;
  const int serial = m_LevelSerial;
  const int checkpoint = m_CurrentCheckpoint;
  const platform::Ref<LevelManager> self(this);
  AdsManager::ShowInterstitial(
      [self, serial, checkpoint] {
        LevelManager* manager = self.Get();
        // The level or the checkpoint went while the interstitial showed: nothing to complete.
        if (manager == nullptr || manager->m_LevelSerial != serial || manager->m_CurrentCheckpoint != checkpoint) return;
        manager->m_CheckpointPending = false;
        manager->CompleteCheckpoint(true);
      },
      false, "FSOnCheckpoint");
}

void LevelManager::CompleteCheckpoint(bool freezeNodes) {
  if (freezeNodes) {
    if (BallManager* balls = Balls(); balls != nullptr && balls->HighestBall() != nullptr) {
      balls->FreezeAllBalls(balls->HighestBall(), c_FreezeAllMaxDuration, true);
    }
    if (HeightMarker* marker = m_CheckpointMarker.Get()) marker->MarkCheckpoint();
  }
  m_CurrentCheckpoint += 1;
  const float pins = m_CheckpointPinIncremental != nullptr ? m_CheckpointPinIncremental->GetCurrentValue() : 0.0f;
  AddExtraNodes(platform::RoundToInt(pins));
  const std::optional<float> next = NextCheckpointTarget();
  if (next) {
    PlaceCheckpointMarker(*next, platform::TruncToInt(ConvertUnitToMeter(*next - static_cast<float>(StartingLevelHeight()))));
  } else {
    PlaceCheckpointMarker(c_NoHeight, platform::TruncToInt(c_NoHeight));
  }
  AddExtraNodes(platform::TruncToInt(m_NodesPerMeter * static_cast<float>(m_LevelCheckpointSize)));
  if (GameView* ui = UI()) ui->SetScore(CurrentNodeCount);
}

void LevelManager::PlaceCheckpointMarker(float height, int displayHeight) {
  if (HeightMarker* marker = m_CheckpointMarker.Get()) marker->SetHeight(height, displayHeight);
}
