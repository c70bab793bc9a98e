/// @file WindArea: patterns, the push and the streaks.
#include "elements/hazards/WindArea.h"

#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/BoxCollider2D.h"
#include "platform/render/components/ParticleEmitter.h"
#include "platform/scene/CurveField.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <span>

// Pushes the bodies in a box with a force that is either constant or follows curves over time.
// Awake settles the direction, the emitter's base values and whether curves are played, then sets
// the first force or pause. From then on FixedUpdate moves the clock, has SetForceFactor apply the
// curve's value, and adds the current force to what the box query finds. NextPattern must have run
// before PatternLength, which indexes m_Patterns directly.
void WindArea::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_AreaOfEffect", m_AreaOfEffect);
  fields.Add("m_WindParticles", m_WindParticles);
  fields.Add("m_SelfCollider", m_SelfCollider);
  fields.Add("m_MaxRigidbodyCollision", m_MaxRigidbodyCollision);
  fields.Add("m_WindForce", m_WindForce);
  fields.Add("m_RandomizeXDirection", m_RandomizeXDirection);
  fields.Add("m_UsePatterns", m_UsePatterns);
  fields.Add("m_DelaiBetweenPatterns", m_DelaiBetweenPatterns);
  fields.Add("m_Patterns", m_Patterns);
}

void WindArea::Awake() {
  m_TempCollider.assign(static_cast<std::size_t>(std::max(m_MaxRigidbodyCollision, 0)), nullptr);
  if (m_RandomizeXDirection && platform::Random::value() > 0.5f) m_WindForce.x = -m_WindForce.x;
  // Read before the first SetForceFactor, which overwrites these same emitter fields; read later,
  // scaled values would become the base. The sign of the speeds is dropped because the emitter's
  // rotation gives the direction.
  if (const platform::ParticleEmitter* streaks = m_WindParticles.Get()) {
    m_BaseEmission = streaks->m_RateOverTime;
    m_ParticleMinMaxSpeed = {std::abs(streaks->m_StartSpeedMin), std::abs(streaks->m_StartSpeedMax)};
  }
  m_PlaysPatterns = false;
  if (m_UsePatterns) {
    const bool anyKeys = std::any_of(m_Patterns.begin(), m_Patterns.end(),
                                     [](const platform::AnimationCurve& curve) { return curve.length() > 0; });
    if (!anyKeys) {
      platform::Log::Warning("WindArea '{}': patterns are on but none has keys; it blows a constant force",
                             gameObject().GetName());
    } else {
      m_PlaysPatterns = true;
    }
  }
  m_CurrentWindForce = glm::vec2(std::nanf(""));  // so the first factor always applies
  if (m_PlaysPatterns) {
    m_PatternIndex = -1;
    NextPattern();
  } else {
    SetForceFactor(1.0f);
  }
  if (platform::BoxCollider2D* box = m_SelfCollider.Get()) box->SetSize(m_AreaOfEffect);
}

float WindArea::PatternLength() const {
  const platform::AnimationCurve& curve = m_Patterns[static_cast<std::size_t>(m_PatternIndex)];
  return curve.length() > 0 ? curve[curve.length() - 1].time : 0.0f;
}

void WindArea::NextPattern() {
  const int count = static_cast<int>(m_Patterns.size());
  // Patterns without keys are skipped: one of them would end at once and never blow.
  for (int tries = 0; tries < count; ++tries) {
    // From -1 the first step gives 0, and from 2 of 3 patterns it wraps to 0. With a single keyed
    // pattern the loop comes back round to it, so it repeats.
    m_PatternIndex = (m_PatternIndex + 1) % count;
    if (m_Patterns[static_cast<std::size_t>(m_PatternIndex)].length() > 0) break;
  }
  if (m_DelaiBetweenPatterns > 0.0f) {
    m_WaitTime = m_DelaiBetweenPatterns;
    SetForceFactor(0.0f);
  }
  m_ElapsedTime = 0.0f;
}

void WindArea::SetForceFactor(float factor) {
  const glm::vec2 force = m_WindForce * factor;
  const glm::vec2 change = force - m_CurrentWindForce;
  // The comparison is with the last force applied, so slow changes add up until they pass about
  // 0.00001 in length. Against the NaN set in Awake the test is false and the force is taken.
  if (glm::dot(change, change) < 1e-10f) return;
  m_CurrentWindForce = force;
  platform::ParticleEmitter* streaks = m_WindParticles.Get();
  if (streaks == nullptr) return;
  // A factor of 0.5 on a force of (4, 0) pushes with (2, 0), turns the emitter to -90 degrees and
  // halves the speed and number of the streaks. A factor of 2 doubles the push but leaves the
  // streaks at their base values.
  const float g = std::clamp(std::abs(factor), 0.0f, 1.0f);
  // The streaks fly along the force, as fast and as many as its share of the full force (the
  // emitter sends its particles along its own +y).
  if (glm::dot(force, force) > 0.0f)
    streaks->transform().SetRotationZ(glm::degrees(std::atan2(force.y, force.x)) - 90.0f);
  streaks->m_StartSpeedMin = g * m_ParticleMinMaxSpeed.x;
  streaks->m_StartSpeedMax = g * m_ParticleMinMaxSpeed.y;
  streaks->m_RateOverTime = g * m_BaseEmission;
}

void WindArea::FixedUpdate() {
  const float step = platform::Time::deltaTime;
  if (m_PlaysPatterns) {
    if (m_WaitTime > 0.0f) {
      m_WaitTime -= step;
    } else {
      m_ElapsedTime += step;
      // The curve is not read at its end: NextPattern takes over in this step and, without a
      // pause, the last force stays in use until the next one.
      if (m_ElapsedTime >= PatternLength()) {
        NextPattern();
      } else {
        SetForceFactor(m_Patterns[static_cast<std::size_t>(m_PatternIndex)].Evaluate(m_ElapsedTime));
      }
    }
  }
  platform::Physics2D* world = platform::Physics2D::Active();
  if (world == nullptr || m_TempCollider.empty() || glm::dot(m_CurrentWindForce, m_CurrentWindForce) == 0.0f) return;
  const int count = world->OverlapBoxNonAlloc(glm::vec2(transform().position()), m_AreaOfEffect,
                                              transform().rotationZ(), std::span(m_TempCollider));
  // Only the first count slots belong to this step; those after them may still hold pointers from
  // an earlier one.
  for (int i = 0; i < count; ++i) {
    platform::Collider2D* collider = m_TempCollider[static_cast<std::size_t>(i)];
    platform::RigidBody2D* body = collider != nullptr ? collider->attachedRigidbody() : nullptr;
    if (body != nullptr) body->AddForce(m_CurrentWindForce);
  }
}
