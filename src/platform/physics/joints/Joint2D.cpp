/// @file Joint2D: its life in the world, breaking, and anchors.
#include "platform/physics/joints/Joint2D.h"

#include "platform/log/Log.h"
#include "platform/physics/Box2DLinks.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace platform {

// Keeps a joint component and its Box2D joint in step as bodies come, go, freeze and move.
// TryCreate is the one place that calls Create, and it is reached from enabling, from Remake and
// from unparking; when a needed body is absent, the world is asked to retry. Parking removes the
// Box2D joint but keeps the measured anchors and angle for its return. m_World is null outside the
// world, and most operations check it first.
Joint2D::~Joint2D() = default;

void Joint2D::DescribeFields(FieldList& fields) {
  fields.Add("m_ConnectedBody", m_ConnectedBody);
  fields.Add("m_EnableCollision", m_EnableCollision);
  fields.Add("m_BreakForce", m_BreakForce);
  fields.Add("m_BreakTorque", m_BreakTorque);
}

std::string Joint2D::Describe() const {
  const std::string type = ComponentRegistry::NameOf(*this);
  return fmt::format("{} on '{}'", type.empty() ? "Joint2D" : type, gameObject().GetName());
}

RigidBody2D* Joint2D::attachedRigidbody() const {
  return GetComponent<RigidBody2D>();
}

// --- Life in the world ------------------------------------------------------------------------

void Joint2D::OnEnable() {
  Physics2D* world = Physics2D::Active();
  if (world == nullptr) {
    Log::Error("{}: no physics world exists; the joint does nothing", Describe());
    return;
  }
  m_World = world;
  world->AddJoint(*this);
  // The joint is registered even when this fails, since the other body may not be in the world
  // yet.
  if (!TryCreate()) world->RetryJoints();
}

void Joint2D::OnDisable() {
  if (m_World == nullptr) return;
  // Needs m_World to reach Box2D, so it runs before the pointer is cleared.
  DestroyBox2DJoint();
  m_World->RemoveJoint(*this);
  m_World = nullptr;
}

void Joint2D::OnValidate() {
  // NaN is tested apart because it compares false with everything and would slip past the range
  // check.
  if (std::isnan(m_BreakForce) || m_BreakForce < 0.0f) {
    Log::Error("{}: m_BreakForce must be 0 or more; the joint never breaks", Describe());
    m_BreakForce = std::numeric_limits<float>::infinity();
  }
  if (std::isnan(m_BreakTorque) || m_BreakTorque < 0.0f) {
    Log::Error("{}: m_BreakTorque must be 0 or more; the joint never breaks", Describe());
    m_BreakTorque = std::numeric_limits<float>::infinity();
  }
  Remake();
}

void Joint2D::ForgetWorld() {
  m_Joint = nullptr;
  m_World = nullptr;
}

b2Body* Joint2D::ConnectedBox2DBody() const {
  // An empty handle means the world. A handle whose body is gone gives nullptr instead, so the
  // joint is not tied to the ground by mistake. Callers must have checked m_World.
  if (m_ConnectedBody.Handle() == HandleId{}) return m_World->groundBody();
  const RigidBody2D* body = m_ConnectedBody.Get();
  return body != nullptr ? body->box2dBody() : nullptr;
}

bool Joint2D::TryCreate() {
  if (m_Joint != nullptr) return true;
  if (m_World == nullptr || m_Broken || m_Misconfigured || !isActiveAndEnabled()) return false;
  const RigidBody2D* own = attachedRigidbody();
  b2Body* connected = ConnectedBox2DBody();
  if (own == nullptr || own->box2dBody() == nullptr || connected == nullptr) return false;
  if (connected == own->box2dBody()) {
    Log::Error("{}: connected to its own body; the joint is not made", Describe());
    m_Misconfigured = true;  // not retried until a setting changes
    return false;
  }
  m_Joint = Create(m_World->box2d(), *connected, *own->box2dBody());
  return m_Joint != nullptr;
}

void Joint2D::FillDef(b2JointDef& def, b2Body& connected, b2Body& own) const {
  def.bodyA = &connected;
  def.bodyB = &own;
  def.collideConnected = m_EnableCollision;
  def.userData.pointer = LinkOf(this);
}

void Joint2D::DestroyBox2DJoint() {
  if (m_Joint != nullptr && m_World != nullptr) m_World->box2d().DestroyJoint(m_Joint);
  m_Joint = nullptr;
  // Any removal ends parking too, which is why RefreshParking sets the flag after calling this.
  m_Parked = false;
}

float Joint2D::ReferenceAngle(const b2Body& connected, const b2Body& own) {
  // With the own body at 1.5 radians and the connected one at 0.5, this stores 1.0. Unparking
  // returns that value even if the bodies were turned meanwhile.
  if (!m_Unparking) m_ReferenceAngle = own.GetAngle() - connected.GetAngle();
  return m_ReferenceAngle;
}

void Joint2D::RefreshParking() {
  if (m_World == nullptr) return;
  if (m_Joint != nullptr) {
    if (m_Joint->GetBodyA()->GetType() == b2_staticBody &&
        m_Joint->GetBodyB()->GetType() == b2_staticBody) {
      DestroyBox2DJoint();
      m_Parked = true;
    }
    return;
  }
  if (!m_Parked) return;
  const RigidBody2D* own = attachedRigidbody();
  const b2Body* connected = ConnectedBox2DBody();
  if (own == nullptr || own->box2dBody() == nullptr || connected == nullptr) {
    m_Parked = false;  // a body left: made anew (measured anew) when it is back
    m_World->RetryJoints();
    return;
  }
  if (own->box2dBody()->GetType() == b2_staticBody && connected->GetType() == b2_staticBody) return;
  m_Parked = false;
  // Set just around TryCreate, so that ReferenceAngle and ResolveAnchors reuse their stored
  // values; otherwise the joint would settle on the bodies' present pose.
  m_Unparking = true;
  TryCreate();
  m_Unparking = false;
}

void Joint2D::Remake() {
  if (m_World == nullptr) return;
  DestroyBox2DJoint();
  // A changed setting may have cured the self-connection, so creation gets another chance.
  m_Misconfigured = false;
  if (!TryCreate()) m_World->RetryJoints();
}

// --- Settings -----------------------------------------------------------------------------------

void Joint2D::SetConnectedBody(RigidBody2D* body) {
  m_ConnectedBody = Ref<RigidBody2D>(body);
  Remake();
}

void Joint2D::SetEnableCollision(bool enable) {
  m_EnableCollision = enable;
  Remake();
}

void Joint2D::SetBreakForce(float force) {
  if (std::isnan(force) || force < 0.0f) {
    Log::Error("{}: break force {} must be 0 or more; ignored", Describe(), force);
    return;
  }
  // No Remake is needed: break limits are not part of the Box2D joint.
  m_BreakForce = force;
}

void Joint2D::SetBreakTorque(float torque) {
  if (std::isnan(torque) || torque < 0.0f) {
    Log::Error("{}: break torque {} must be 0 or more; ignored", Describe(), torque);
    return;
  }
  m_BreakTorque = torque;
}

// --- Reactions and breaking
// ------------------------------------------------------------------------

glm::vec2 Joint2D::GetReactionForce(float timeStep) const {  // zero while parked
  // Written this way round to reject NaN as well as zero and negative steps. Box2D takes the
  // inverse, so 0.02 s is passed as 50.
  if (m_Joint == nullptr || !(timeStep > 0.0f)) return glm::vec2(0.0f);
  return ToGlm(m_Joint->GetReactionForce(1.0f / timeStep));
}

float Joint2D::GetReactionTorque(float timeStep) const {
  if (m_Joint == nullptr || !(timeStep > 0.0f)) return 0.0f;
  return m_Joint->GetReactionTorque(1.0f / timeStep);
}

glm::vec2 Joint2D::reactionForce() const {
  return m_World != nullptr ? GetReactionForce(m_World->stepDelta()) : glm::vec2(0.0f);
}

float Joint2D::reactionTorque() const {
  return m_World != nullptr ? GetReactionTorque(m_World->stepDelta()) : 0.0f;
}

bool Joint2D::TakeBreakCheck(std::uint64_t step) {
  if (m_BreakCheckedStep == step || m_Joint == nullptr) return false;
  // Marks the step before looking at the limits, so a second call in the same step returns false.
  m_BreakCheckedStep = step;
  return !std::isinf(m_BreakForce) || !std::isinf(m_BreakTorque);
}

void Joint2D::Break() {
  DestroyBox2DJoint();
  // Blocks TryCreate from now on; Remake does not clear it.
  m_Broken = true;
}

// --- Anchors
// --------------------------------------------------------------------------------------

void AnchoredJoint2D::DescribeFields(FieldList& fields) {
  Joint2D::DescribeFields(fields);
  fields.Add("m_Anchor", m_Anchor);
  fields.Add("m_ConnectedAnchor", m_ConnectedAnchor);
  fields.Add("m_AutoConfigureConnectedAnchor", m_AutoConfigureConnectedAnchor);
}

void AnchoredJoint2D::SetAnchor(glm::vec2 anchor) {
  m_Anchor = anchor;
  Remake();
}

void AnchoredJoint2D::SetConnectedAnchor(glm::vec2 anchor) {
  m_ConnectedAnchor = anchor;
  // Left on, the automatic setting would overwrite the given anchor during Remake.
  m_AutoConfigureConnectedAnchor = false;
  Remake();
}

void AnchoredJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
  m_AutoConfigureConnectedAnchor = automatic;
  Remake();
}

void AnchoredJoint2D::ResolveAnchors(const b2Body& connected, const b2Body& own, b2Vec2& localA,
                                     b2Vec2& localB) {
  localB = ToB2(m_Anchor);
  // With unrotated bodies, own at (3, 0), connected at (2, 0) and anchor (1, 0), the world point
  // is (4, 0) and the connected anchor becomes (2, 0). Joints that keep anchors apart get (0, 0)
  // unless tied to the world. The result is stored in the member so that unparking can use it
  // again.
  if (m_AutoConfigureConnectedAnchor && !IsUnparking()) {
    const bool toWorld = connectedBody() == nullptr;
    m_ConnectedAnchor = AnchorsMeet() || toWorld
                            ? ToGlm(connected.GetLocalPoint(own.GetWorldPoint(localB)))
                            : glm::vec2(0.0f);
  }
  localA = ToB2(m_ConnectedAnchor);
}

}  // namespace platform
