/*
 * Runs the program frame by frame, calling the global subsystems in a fixed order with the hooks
 * of registered stages slotted between them. The clock advances first because the fixed steps use
 * up the time it gathers, and destroyed objects are flushed last, after the stages have rendered.
 * An engine itself holds just its clock, stage list and flags; resetting the global subsystems
 * leaves those untouched.
 */
#include "platform/engine/Engine.h"

#include "platform/math/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace platform {

// Adding a stage twice keeps its first position. The bare pointer is stored, so a stage must be
// removed before it is destroyed.
void Engine::AddStage(FrameStage& stage) {
  if (std::find(m_Stages.begin(), m_Stages.end(), &stage) == m_Stages.end()) m_Stages.push_back(&stage);
}

void Engine::RemoveStage(FrameStage& stage) { std::erase(m_Stages, &stage); }

void Engine::RunFrame(float unscaledDelta) {
  // Stages may add or remove stages from their hooks; iterate over a copy.
  const std::vector<FrameStage*> stages = m_Stages;

  for (FrameStage* stage : stages) stage->PlatformEvents();

  m_Clock.BeginFrame(unscaledDelta);
  RunFixedSteps();

  SceneManager::RunStarts();
  SceneManager::RunUpdate();
  RoutineScheduler::Main().ResumeAfterUpdate();
  DelayedCalls::Main().Update();
  TweenManager::Main().Update();
  for (FrameStage* stage : stages) stage->AfterUpdate();

  SceneManager::RunLateUpdate();
  RoutineScheduler::Main().ResumeEndOfFrame();

  if (m_RenderEnabled) {
    for (FrameStage* stage : stages) stage->Render();
  }
  SceneManager::FlushDestroyed();
}

void Engine::RunFixedSteps() {
  while (m_Clock.NextFixedStep()) {
    // Copied anew for each step: a stage added during one step joins the next step, but waits
    // until the next frame for the hooks RunFrame calls.
    const std::vector<FrameStage*> stages = m_Stages;
    // Objects created since the last pass get their Start before their first FixedUpdate.
    SceneManager::RunStarts();
    SceneManager::RunFixedUpdate();
    for (FrameStage* stage : stages) stage->FixedStep(Time::fixedDeltaTime);
    RoutineScheduler::Main().ResumeAfterFixedStep();
  }
}

void Engine::ResetGlobals() {
  SceneManager::Reset();
  TweenManager::Main().Clear();
  DelayedCalls::Main().Clear();
  RoutineScheduler::Main().Clear();
  Time::Reset();
  Random::Reset();
}

}  // namespace platform
