#include "powerups/PowerUpBase.h"

#include "platform/physics/colliders/Collider2D.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/nodes/Ball.h"

#include <glm/gtc/quaternion.hpp>

namespace {

constexpr float c_ParticlesLifetime = 2.0f;

}  // namespace

void PowerUpBase::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Type", m_Type);
  fields.Add("m_PickupParticles", m_PickupParticles);
  fields.Add("m_Visual", m_Visual);
}

void PowerUpBase::OnTriggerEnter2D(platform::Collider2D& other) {
  // A power-up removed earlier in this step is skipped by the engine; one that is still here
  // but already collected (a sequence running) decides in its own OnPickup.
  Ball* ball = other.GetComponentInParent<Ball>();
  if (ball == nullptr || ball->IsInvoked()) return;
  OnPickup(*ball);
}

void PowerUpBase::OnPickup(Ball&) {
  SpawnParticles();
  Die();
}

void PowerUpBase::SetVisible(bool visible) {
  if (platform::SceneObject* visual = m_Visual.Get()) visual->SetActive(visible);
}

void PowerUpBase::Die() { platform::Destroy(gameObject()); }

void PowerUpBase::SpawnParticles() {
  if (!m_PickupParticles) return;
  platform::SceneObject* effect =
      platform::Instantiate(*m_PickupParticles.Get(), transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // A one-shot burst: gone once its particles are, whatever becomes of the power-up.
  if (effect != nullptr) platform::Destroy(*effect, c_ParticlesLifetime);
}
