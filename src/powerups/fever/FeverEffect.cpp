/*
 * Runs the fever as a single routine: it reports the start, turns input off, dips the time scale,
 * builds a zigzag column of locked nodes and freezes the structure. Both TriggerFever overloads
 * stop a running routine and start Run. End, reached from Run or from Update when the level
 * changes, restores input if play goes on and raises m_OnEndFever. The time-scale tween outlives
 * single steps of the routine, so it is killed separately on phase changes and destruction.
 */
#include "powerups/fever/FeverEffect.h"

#include "core/level/HapticOption.h"
#include "core/phases/FSMManager.h"
#include "crowd/goals/Goal.h"
#include "level/lifecycle/LevelManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/layers/LayerMaskField.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/Services.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "powerups/DestructionUtility.h"
#include "powerups/LockedNode.h"
#include "structure/input/InputManager.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include <limits>

void FeverEffect::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_DelaitBetweenNode", m_DelaitBetweenNode);
  fields.Add("m_HeightOffsetPerNode", m_HeightOffsetPerNode);
  fields.Add("m_WidthOffsetPerNode", m_WidthOffsetPerNode);
  fields.Add("m_ExplosionRadius", m_ExplosionRadius);
  fields.Add("m_ExplosionLayer", m_ExplosionLayer);
  fields.Add("m_StartSound", m_StartSound);
  fields.Add("m_EndSound", m_EndSound);
}

void FeverEffect::Awake() {
  if (FSMManager* fsm = FSMManager::Instance()) {
    m_PhaseToken = fsm->onGamePhaseStarted.Subscribe([this](GamePhase phase) { OnPhaseStarted(phase); });
  }
}

void FeverEffect::OnDestroy() {
  m_PhaseToken.Reset();
  KillTimeScaleTween(false);
}

int FeverEffect::LevelSerial() const {
  const LevelManager* level = LevelManager::Instance();
  // Without a level manager the serial is 0, so Update sees a change if the manager goes while the
  // effect runs.
  return level != nullptr ? level->m_LevelSerial : 0;
}

void FeverEffect::Update() {
  // The level it builds for went (a load or a restart): nothing more goes into the next one.
  if (Running() && LevelSerial() != m_Serial) {
    StopRoutine(m_FeverRoutine);
    KillTimeScaleTween(false);
    // The stopped routine never reaches its own End, so it is called here; the activator relies on
    // that signal to end the gauge's cooldown.
    End();
  }
}

void FeverEffect::OnPhaseStarted(GamePhase phase) {
  // The phase sets its own time scale (0 on a failure): a slow-down finishing later would
  // undo it.
  if (phase != GamePhase::GAME) KillTimeScaleTween(false);
}

void FeverEffect::TriggerFever(int nodeCount) {
  const BallManager* balls = BallManager::Instance();
  const Ball* highest = balls != nullptr ? balls->HighestBall() : nullptr;
  if (highest == nullptr) {
    StopRoutine(m_FeverRoutine);
    // With no position the build loop is skipped, but the slow-down, the sounds and both signals
    // still happen.
    m_FeverRoutine = StartRoutine(Run(nodeCount, std::nullopt));
    return;
  }
  TriggerFever(nodeCount, highest->transform().position());
}

void FeverEffect::TriggerFever(int nodeCount, glm::vec3 position) {
  StopRoutine(m_FeverRoutine);
  m_FeverRoutine = StartRoutine(Run(nodeCount, position));
}

void FeverEffect::TweenTimeScale(float to, float seconds) {
  m_TimeScaleTween = platform::Tweens::DOTimeScale(to, seconds);
  // On scaled time the tween would stretch itself as the scale falls.
  m_TimeScaleTween.SetUnscaled(true);
}

void FeverEffect::KillTimeScaleTween(bool complete) {
  if (m_TimeScaleTween.IsActive()) m_TimeScaleTween.Kill(complete);
  m_TimeScaleTween = {};
}

void FeverEffect::Feedback(const std::string& sound, bool start) const {
  if (!sound.empty()) platform::Audio::System().PlayOneShot(sound);
  if (HapticOption::IsOn()) {
    platform::Services::Haptics().Play(start ? platform::HapticPulse::HEAVY : platform::HapticPulse::MEDIUM);
  }
}

platform::Routine FeverEffect::Run(int nodeCount, std::optional<glm::vec3> from) {
  // Remembers the level the column belongs to, which Update compares on each frame.
  m_Serial = LevelSerial();
  m_BuiltCount = 0;
  m_OnStartFever.Invoke();
  Feedback(m_StartSound, true);
  float ceiling = std::numeric_limits<float>::infinity();
  if (const LevelManager* level = LevelManager::Instance()) {
    // Without a level or goal the ceiling stays infinite and only nodeCount limits the column.
    if (const Goal* goal = level->m_LevelGoal.Get()) ceiling = goal->transform().position().y;
  }
  if (InputManager* input = InputManager::Instance()) input->EnableInputs(false);

  // Finishes a tween left by an interrupted effect, so that two tweens never drive the time scale
  // together.
  KillTimeScaleTween(true);
  TweenTimeScale(c_SlowScale, c_SlowDownSeconds);
  co_await platform::Wait(c_SlowDownSeconds);
  KillTimeScaleTween(true);
  // The return to normal speed is not awaited: nodes start to appear while time is still speeding
  // up.
  TweenTimeScale(1.0f, c_SpeedUpSeconds);

  platform::Ref<Ball> first;
  for (int i = 0; from && i < nodeCount; ++i) {
    const float side = i % 2 == 0 ? m_WidthOffsetPerNode : -m_WidthOffsetPerNode;
    // With the defaults the offsets from the start are (0.8, 1.6), (-0.8, 3.2), (0.8, 4.8). A goal
    // 4 units above the start ends the column after two nodes, while a node exactly level with the
    // goal is still allowed.
    const glm::vec3 at = *from + glm::vec3(side, m_HeightOffsetPerNode * static_cast<float>(i + 1), 0.0f);
    if (at.y > ceiling) break;
    BallManager* balls = BallManager::Instance();
    if (balls == nullptr) break;
    // A node that cannot be built leaves a gap: there is no blast or count for it, but the next
    // one keeps its own height.
    if (Ball* ball = BuildLockedNode(*balls, at)) {
      ++m_BuiltCount;
      if (!first) first = ball;
      DestructionUtility::Explode(at, m_ExplosionRadius, m_ExplosionLayer);
    }
    if (m_DelaitBetweenNode > 0.0f) co_await platform::Wait(m_DelaitBetweenNode);
  }
  // The manager is looked up again because it may have gone during the waits; with no node built
  // there is nothing to freeze from.
  if (BallManager* balls = BallManager::Instance(); balls != nullptr && first) {
    balls->FreezeAllBalls(first.Get(), c_FreezeSeconds, false);
  }
  End();
}

void FeverEffect::End() {
  const FSMManager* fsm = FSMManager::Instance();
  const LevelManager* level = LevelManager::Instance();
  // A column node may have linked the goal: the level's end keeps input off then.
  const bool linked = level != nullptr && level->ConnectedToChief();
  // Input comes back only while the game phase is still GAME, so an effect ending on a menu or
  // result screen leaves it off.
  if (fsm != nullptr && fsm->currentPhase() == GamePhase::GAME && !linked) {
    if (InputManager* input = InputManager::Instance()) input->EnableInputs(true);
  }
  Feedback(m_EndSound, false);
  m_OnEndFever.Invoke();
}
