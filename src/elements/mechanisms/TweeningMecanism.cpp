/// @file TweeningMecanism: building, playing, stopping and rebuilding the run.
#include "elements/mechanisms/TweeningMecanism.h"

#include "platform/physics/body/RigidBody2D.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/EaseField.h"

#include <cmath>

// Drives a part from an eased run: each FixedUpdate advances the run, stores its value and hands
// that to the subclass's ApplyMovement. OnStarting and OnStopping only steer the run by playing,
// pausing or reversing it. The m_Latest fields hold the settings the current run was built from,
// and comparing them with the authored ones shows when to rebuild it. The start helpers read the
// pose kept by CaptureStartPose, so a subclass has to call that first.
void TweeningMecanism::DescribeFields(platform::FieldList& fields) {
  Mecanism::DescribeFields(fields);
  fields.Add("m_MovementDuration", m_MovementDuration);
  fields.Add("m_MovementEase", m_MovementEase);
  fields.Add("m_DeactivateOnCompletion", m_DeactivateOnCompletion);
  fields.Add("m_OnDeactivate", m_OnDeactivate);
  fields.Add("m_Loops", m_Loops);
  fields.Add("m_LoopType", m_LoopType);
  fields.Add("m_UpdateTweenAtRuntime", m_UpdateTweenAtRuntime);
  fields.Add("m_MoveWithRigidbody", m_MoveWithRigidbody);
}

void TweeningMecanism::OnAwake() {
  // BuildRun reads these copies and not the authored fields, so they are filled before it is
  // called.
  m_LatestDuration = m_MovementDuration;
  m_LatestEase = m_MovementEase;
  m_LatestLoopValue = m_Loops;
  m_LatestLoopType = m_LoopType;
  m_LatestDeactivateOnCompletion = m_DeactivateOnCompletion;
  BuildRun();
}

void TweeningMecanism::BuildRun() {
  m_MovementValue = 0.0f;
  m_MovementTween = MecanismRun({m_LatestDuration, m_LatestEase, m_LatestLoopValue, m_LatestLoopType});
  if (m_LatestDeactivateOnCompletion) m_MovementTween.onComplete = [this] { Deactivate(); };
}

void TweeningMecanism::OnStarting() {
  // A completed run starts over, while one that was paused or is rewinding goes on forwards from
  // where it stands.
  if (m_MovementTween.IsComplete()) m_MovementTween.Restart();
  m_MovementTween.SetBackwards(false);
  m_MovementTween.Play();
}

void TweeningMecanism::OnStopping() {
  switch (m_OnDeactivate) {
    case StopAction::Pause:
      m_MovementTween.Pause();
      break;
    case StopAction::Rewind:
      // Plays the same run backwards from its current place, so the part travels back instead of
      // jumping to its start.
      m_MovementTween.SetBackwards(true);
      m_MovementTween.Play();
      break;
    case StopAction::DoNothing:
      break;
  }
}

bool TweeningMecanism::SettingsChanged() const {
  // With a physics step of 0.02, a duration changed from 2.0 to 2.01 is ignored, while 2.0 to 2.5
  // causes a rebuild.
  return m_LoopType != m_LatestLoopType || m_Loops != m_LatestLoopValue || m_MovementEase != m_LatestEase ||
         std::abs(m_MovementDuration - m_LatestDuration) >= platform::Time::fixedDeltaTime;
}

void TweeningMecanism::RebuildRun() {
  // The run keeps its place (loop and fraction), direction and playing state across new settings.
  const int loop = m_MovementTween.Loop();
  const float fraction = m_MovementTween.LoopFraction();
  const bool backwards = m_MovementTween.IsBackwards();
  const bool playing = m_MovementTween.IsPlaying();
  // OnAwake is virtual, so the subclass's set-up runs again too. It replaces the run with a fresh
  // one, which is why the old state is read above and put back below.
  OnAwake();
  m_MovementTween.Goto(loop, fraction);
  m_MovementTween.SetBackwards(backwards);
  if (playing) m_MovementTween.Play();
  m_MovementValue = m_MovementTween.Value();
}

void TweeningMecanism::FixedUpdate() {
  if (m_UpdateTweenAtRuntime && SettingsChanged()) RebuildRun();
  m_MovementTween.Advance(platform::Time::deltaTime);
  m_MovementValue = m_MovementTween.Value();
  ApplyMovement(m_MovementValue);
}

platform::RigidBody2D* TweeningMecanism::MovingBody() const {
  return m_MoveWithRigidbody ? m_MoveRB.Get() : nullptr;
}

const platform::Transform& TweeningMecanism::MovedTransform() const { return m_Tr ? m_Tr->transform() : transform(); }

void TweeningMecanism::CaptureStartPose() {
  const platform::Transform& own = MovedTransform();
  // Remembers which space the pose was taken in, because StartParent and the helpers built on it
  // must read it back in that same space.
  m_Parented = own.parent() != nullptr;
  m_InitialPos = glm::vec2(m_Parented ? own.localPosition() : own.position());
  m_InitialRot = m_Parented ? own.localRotation() : own.rotation();
  m_InitialScale = own.localScale();
}

const platform::Transform* TweeningMecanism::StartParent() const {
  return m_Parented ? MovedTransform().parent() : nullptr;
}

glm::vec2 TweeningMecanism::StartWorldPosition() const {
  const platform::Transform* parent = StartParent();
  // A start at local (1, 2) under an unturned, unscaled parent now at (10, 0) gives (11, 2).
  return parent != nullptr ? glm::vec2(parent->TransformPoint(glm::vec3(m_InitialPos, 0.0f))) : m_InitialPos;
}

glm::vec2 TweeningMecanism::StartOffset(glm::vec2 offset, bool useScale, bool useRotation) const {
  glm::vec3 turned(offset, 0.0f);
  // Scaling comes before the turn because the start scale lies along the object's own axes. Offset
  // (0, 3) with scale (1, 2, 1) becomes (0, 6), and a quarter turn anticlockwise then makes it
  // (-6, 0).
  if (useScale) turned *= m_InitialScale;
  if (useRotation) {
    const platform::Transform* parent = StartParent();
    // The product works from right to left: the start turn first, then the parent's turn as it is
    // now.
    turned = (parent != nullptr ? parent->rotation() * m_InitialRot : m_InitialRot) * turned;
  }
  return glm::vec2(turned);
}
