/// @file WindArea: a box that blows on every body in it.
#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/vec2.hpp>

#include <vector>

namespace platform {
class BoxCollider2D;
class Collider2D;
class ParticleEmitter;
}  // namespace platform

/// Each physics step every collider in the box (any layer) gives its body the current force, so
/// a body with several colliders inside is pushed once per collider. The force is m_WindForce,
/// or, with patterns, m_WindForce times the pattern curve playing, each pattern after a windless
/// pause, in order and forever. The streaks follow the force.
class WindArea : public platform::Component {
 public:
  void Awake() override;
  void FixedUpdate() override;
  void DescribeFields(platform::FieldList& fields) override;

  glm::vec2 CurrentForce() const { return m_CurrentWindForce; }
  /// Patterns are playing (on, with at least one that has keys).
  bool PlaysPatterns() const { return m_PlaysPatterns; }

  // --- Authored --------------------------------------------------------------------------------
  glm::vec2 m_AreaOfEffect{6.0f, 4.0f};
  platform::Ref<platform::ParticleEmitter> m_WindParticles;
  platform::Ref<platform::BoxCollider2D> m_SelfCollider;
  int m_MaxRigidbodyCollision = 32;
  glm::vec2 m_WindForce{4.0f, 0.0f};
  bool m_RandomizeXDirection = false;
  bool m_UsePatterns = false;
  /// Seconds without wind before each pattern.
  float m_DelaiBetweenPatterns = 0.0f;
  /// Force factor over time; the last key's time is the pattern's length.
  std::vector<platform::AnimationCurve> m_Patterns;

  // --- Run time --------------------------------------------------------------------------------
  int m_PatternIndex = -1;
  float m_WaitTime = 0.0f;
  float m_ElapsedTime = 0.0f;
  glm::vec2 m_CurrentWindForce{0.0f};
  float m_BaseEmission = 0.0f;
  glm::vec2 m_ParticleMinMaxSpeed{0.0f};

 private:
  void NextPattern();
  void SetForceFactor(float factor);
  float PatternLength() const;

  bool m_PlaysPatterns = false;
  /// The step's query results, m_MaxRigidbodyCollision long: a step allocates nothing.
  std::vector<platform::Collider2D*> m_TempCollider;
};
