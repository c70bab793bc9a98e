/// @file GPESnap: the catch query and the base apply step.
#include "structure/accessories/GPESnap.h"

#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/physics/layers/LayerMaskField.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/nodes/Ball.h"

#include <glm/common.hpp>

#include <span>

// Catches nodes with a circle query in each physics step instead of waiting for collision events.
// Start settles which collider gives the circle, FixedUpdate filters what the query finds, and the
// virtual ApplyBall decides what a catch does. The base version disables the component, so the
// area catches again only after something enables it.
REGISTER_COMPONENT(GPESnap);

void GPESnap::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Collider", m_Collider);
  fields.Add("m_NodesLayer", m_NodesLayer);
}

void GPESnap::Start() {
  if (!m_Collider) m_Collider = GetComponent<platform::CircleCollider2D>();
}

void GPESnap::FixedUpdate() {
  const platform::CircleCollider2D* area = m_Collider.Get();
  platform::Physics2D* world = platform::Physics2D::Active();
  if (area == nullptr || world == nullptr) {
    // The flag keeps a missing collider from being logged at every physics step; a missing physics
    // world is passed over silently.
    if (area == nullptr && !m_MissingLogged) {
      m_MissingLogged = true;
      platform::Log::Error("GPESnap '{}': no circle collider to catch nodes with",
                           gameObject().GetName());
    }
    return;
  }
  // Absolute values keep the radius positive under a mirrored scale. A radius of 0.5 with scale
  // (-2, 1) gives 0.5 * 2 = 1.
  const glm::vec3 scale = glm::abs(area->transform().lossyScale());
  const glm::vec3 centre = area->transform().TransformPoint(glm::vec3(area->offset(), 0.0f));
  const float radius = area->radius() * glm::max(scale.x, scale.y);
  m_TempColls.fill(nullptr);
  // The buffer holds two colliders, so further overlaps are not looked at in this step, even if
  // the two found are rejected below.
  m_TempCollCount = world->OverlapCircleNonAlloc(glm::vec2(centre), radius,
                                                 std::span<platform::Collider2D*>(m_TempColls),
                                                 m_NodesLayer);
  for (int i = 0; i < m_TempCollCount; ++i) {
    // An area that switched itself off while applying the first node catches no second one.
    if (!isActiveAndEnabled()) break;
    platform::Collider2D* collider = m_TempColls[static_cast<std::size_t>(i)];
    if (collider == nullptr) continue;
    Ball* ball = collider->GetComponentInParent<Ball>();
    // An unlinked node is skipped, as is a kinematic one, so a node still being dragged is not
    // caught.
    if (ball == nullptr || !ball->m_IsLinked) continue;
    const platform::RigidBody2D* body = ball->RB();
    if (body == nullptr || body->bodyType() == platform::RigidbodyType2D::KINEMATIC) continue;
    ApplyBall(*ball);
  }
}

void GPESnap::ApplyBall(Ball& /*ball*/) {
  SetEnabled(false);
  OnApplyEffect.Invoke();
}
