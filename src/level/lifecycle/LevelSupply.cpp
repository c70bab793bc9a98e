/// @file LevelManager: the node supply given when play starts, added and spent; the delayed
/// freeze of placed nodes; the perfect-height bonus.
#include "level/lifecycle/LevelManager.h"

#include "core/incremental/IncrementalDataConfig.h"
#include "core/markers/HeightRecordFeedback.h"
#include "core/screens/views/GameView.h"
#include "core/screens/views/NodesBar.h"
#include "core/tuning/LevelSettings.h"
#include "level/progression/ProgressionManager.h"
#include "packages/incremental/IncrementalData.h"
#include "platform/log/Log.h"
#include "platform/math/Rounding.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/DelayedCalls.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

int SaturatingAdd(int a, int b) {
  // Two ints always fit in a 64-bit sum, so the clamp sees the true value: 2147483647 + 1 stays
  // 2147483647 instead of overflowing, which is undefined for int.
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void LevelManager::OnGamePhaseStarted(GamePhase phase) {
  // A revive comes back to GAME with the supply it had; the sandbox plays without a level.
  if (phase != GamePhase::GAME || m_Revived || !m_CurrentLevel) return;
  if (ProgressionManager* progression = Progression()) progression->SendLevelStartData(m_LevelIndex);
  m_LevelTimer = 0.0f;
  const std::shared_ptr<IncrementalFramework::IncrementalData> pins =
      m_CurrentIncrementalConfig != nullptr ? m_CurrentIncrementalConfig->GetDataByKey(EIncrementalDataType::STARTPIN)
                                            : nullptr;
  int base = m_StartingNodeCount;
  int bonus = 0;
  if (pins != nullptr) {
    // The base is what the upgrade gives at step 0, the bonus what later steps add. With 10 at
    // step 0 and 13.4 now, base is 10, bonus is 3 and play starts with 13 nodes.
    base = platform::RoundToInt(pins->GetValueAtStep(0));
    bonus = platform::RoundToInt(pins->GetCurrentValue() - static_cast<float>(base));
  } else {
    platform::Log::Error("LevelManager: the upgrade configuration has no STARTPIN record; play starts with {} nodes",
                         base);
  }
  CurrentNodeCount = SaturatingAdd(base, bonus);
  if (NodesBar* bar = Bar()) {
    // The bar gets the same total in two parts, base first. CurrentNodeCount already holds both,
    // so the bonus must not go through AddExtraNodes, which would count it twice.
    bar->Init(base);
    bar->AddNodes(bonus, true);
  }
  const LevelSettings* settings = Settings();
  AddExtraNodes(settings != nullptr ? settings->m_SupplementStartNodeCount : 0);
  if (GameView* ui = UI()) ui->SetScore(CurrentNodeCount);
}

void LevelManager::AddExtraNodes(int amount) {
  CurrentNodeCount = SaturatingAdd(CurrentNodeCount, amount);
  // SetScore receives the nodes left, not m_CurrentScore, which counts the nodes placed.
  if (GameView* ui = UI()) ui->SetScore(CurrentNodeCount);
  if (NodesBar* bar = Bar()) bar->AddNodes(amount, false);
}

void LevelManager::AddBall() {
  m_CurrentScore += 1;
  CurrentNodeCount = SaturatingAdd(CurrentNodeCount, -1);
  if (GameView* ui = UI()) ui->SetScore(CurrentNodeCount);
  if (NodesBar* bar = Bar()) bar->SpendNode();
  // With an infinite supply the node is spent and then given back: 5 goes to 4 and returns to 5.
  // The placed count above still rises.
  if (InfiniteBalls()) AddExtraNodes(1);
  CheckPerfectHeight();
}

void LevelManager::CheckPerfectHeight() {
  if (!m_UsePerfect) return;
  Ball* highest = HighestBall();
  if (highest == nullptr) return;
  const float y = highest->transform().position().y;
  // Only a new greatest height counts, so nodes placed lower down, or a tower that sank and climbs
  // back, add nothing.
  if (y <= m_HeightRecord) return;
  if (platform::SceneObject* record = Spawn(m_HeightRecordFeedback, glm::vec3(0.0f), true)) {
    // Needs the old record and the new height together, so it must come before m_HeightRecord is
    // overwritten.
    if (auto* feedback = record->GetComponent<HeightRecordFeedback>()) feedback->Init(m_HeightRecord, y, true);
  }
  m_PerfectValue += y - m_HeightRecord;
  m_HeightRecord = y;
  // One bonus per placed node, however much it climbed; the rest is kept towards the next.
  if (m_MetersToPerfect > 0 && m_PerfectValue >= static_cast<float>(m_MetersToPerfect)) {
    if (BallManager* balls = Balls()) balls->FreezeAllBalls(highest, c_FreezeAllMaxDuration, false);
    if (platform::SceneObject* effect = Spawn(m_PerfectNodeFeedback, glm::vec3(0.0f, m_HeightRecord, 0.0f), true)) {
      platform::Destroy(*effect, c_EffectLifetime);
    }
    m_PerfectValue -= static_cast<float>(m_MetersToPerfect);
  }
}

void LevelManager::OnBallValidated(Ball& ball, bool) {
  const LevelSettings* settings = Settings();
  if (CurrentPhase() != GamePhase::GAME || settings == nullptr || !settings->m_FreezeNodes) return;
  // A weak handle: the node may burn, be revived away or go with the level meanwhile.
  const platform::Ref<Ball> node(&ball);
  const int serial = m_LevelSerial;
  // Drops handles of calls that have run or been cancelled; otherwise the list would grow with
  // every node placed.
  std::erase_if(m_FreezeCalls, [](const platform::DelayedCallHandle& call) { return !call.IsPending(); });
  m_FreezeCalls.push_back(platform::DelayedCalls::Main().After(Id(), c_PlacedNodeFreezeDelay, [this, node, serial] {
    Ball* target = node.Get();
    // The serial tells levels apart: a call scheduled before a level change must not act in the
    // next one, even if the node still exists.
    if (target == nullptr || serial != m_LevelSerial) return;
    BallManager::FreezeBallAndLinks(*target);
  }));
}
