/// @file RigidBody2D at step time: following the transform, kinematic moves, writing poses back,
/// explicit mass, and the joints that hold frozen axes.
#include "platform/physics/Box2DLinks.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/physics/joints/Joint2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstring>

namespace platform {
namespace {

constexpr float c_TwoPi = 6.283185307179586f;

/// Bit-for-bit equality: a pose left not-a-number counts as unchanged (and is reported once).
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

float RigidBody2D::NearestAngle(float radians) const {
  // Transforms keep angles in [0, 360); the body's angle runs on. Jumping by whole turns would
  // throw hinge limits and reference angles off, so the nearest equivalent angle is used.
  if (m_Body == nullptr) return radians;
  const float turns = std::round((m_Body->GetAngle() - radians) / c_TwoPi);
  return radians + turns * c_TwoPi;
}

void RigidBody2D::Teleport(glm::vec2 position, float radians) {
  m_Body->SetTransform(ToB2(position), radians);
  if (m_Body->GetType() == b2_staticBody) {
    m_World->InvalidateFrozenPairs();
  } else {
    m_Body->SetAwake(true);
  }
  RebuildConstraintJoints();
}

void RigidBody2D::RecordSyncedVersion() {
  // A root object's world pose is its local one, read straight from its fields: no need to
  // have the transform work out its world matrix just to learn its version.
  const Transform& own = *m_Transform;
  m_SyncedAsRoot = gameObject().GetParent() == nullptr;
  if (m_SyncedAsRoot) {
    m_SyncedPosition = own.localPosition();
    m_SyncedRotation = own.localRotation();
    m_SyncedScale = own.localScale();
  } else {
    m_SyncedVersion = own.worldVersion();
  }
}

bool RigidBody2D::MovedByCode() const {
  const Transform& own = *m_Transform;
  const bool root = gameObject().GetParent() == nullptr;
  if (root != m_SyncedAsRoot) return true;
  if (!root) return own.worldVersion() != m_SyncedVersion;
  return !SameBits(own.localPosition(), m_SyncedPosition) ||
         !SameBits(own.localRotation(), m_SyncedRotation) ||
         !SameBits(own.localScale(), m_SyncedScale);
}

void RigidBody2D::SyncFromTransform(float dt) {
  if (m_Body == nullptr) return;
  const int layer = gameObject().GetLayer();
  if (layer != m_Layer) {
    m_Layer = layer;
    for (Collider2D* collider : m_Colliders) {
      if (collider->IsSyncedByBody()) collider->SyncLayer();
    }
  }
  if (MovedByCode()) {
    const glm::vec3 position = transform().position();
    const float angle = transform().rotationZ() * c_DegToRad;
    if (Accept(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(angle),
               "transform moved by code")) {
      m_Z = position.z;
      Teleport({position.x, position.y}, NearestAngle(angle));
    }
    RecordSyncedVersion();
    // Colliders on this object share its transform: a new scale reaches them only here.
    const std::vector<Collider2D*> colliders = m_Colliders;
    for (Collider2D* collider : colliders) {
      if (collider->IsSyncedByBody()) collider->SyncShape();
    }
  }
  if (!m_MovePending && !m_RotatePending) return;
  m_VelocityBeforeMove = m_Body->GetLinearVelocity();
  m_SpinBeforeMove = m_Body->GetAngularVelocity();
  if (m_MovePending)
    m_Body->SetLinearVelocity(1.0f / dt * (ToB2(m_MoveTarget) - m_Body->GetPosition()));
  if (m_RotatePending) m_Body->SetAngularVelocity((m_RotateTarget - m_Body->GetAngle()) / dt);
  m_Body->SetAwake(true);
  m_Moving = true;
}

void RigidBody2D::FinishMove() {
  if (!m_Moving || m_Body == nullptr) return;
  const b2Vec2 position = m_MovePending ? ToB2(m_MoveTarget) : m_Body->GetPosition();
  const float angle = m_RotatePending ? m_RotateTarget : m_Body->GetAngle();
  m_Body->SetTransform(position, angle);
  m_Body->SetLinearVelocity(m_VelocityBeforeMove);
  m_Body->SetAngularVelocity(m_SpinBeforeMove);
  m_MovePending = false;
  m_RotatePending = false;
  m_Moving = false;
}

void RigidBody2D::WriteTransform() {
  if (m_Body == nullptr || m_Body->GetType() == b2_staticBody) return;
  // A body that fell asleep in this step still moved in it: write once more after it sleeps.
  const bool awake = m_Body->IsAwake();
  if (!awake && !m_WasAwake) return;
  m_WasAwake = awake;
  const b2Vec2 position = m_Body->GetPosition();
  const glm::quat turn = glm::angleAxis(m_Body->GetAngle(), glm::vec3(0.0f, 0.0f, 1.0f));
  Transform& own = *m_Transform;
  if (gameObject().GetParent() == nullptr) {  // world pose is the local one: no parent to undo
    own.SetLocalPosition({position.x, position.y, m_Z});
    own.SetLocalRotation(turn);
  } else {
    own.SetPosition({position.x, position.y, m_Z});
    own.SetRotation(turn);
  }
  RecordSyncedVersion();
}

// --- Mass ---------------------------------------------------------------------------------------

void RigidBody2D::ApplyMass() {
  if (m_Body == nullptr || m_Body->GetType() != b2_dynamicBody) return;
  m_Body->ResetMassData();
  b2MassData computed;
  m_Body->GetMassData(&computed);
  m_AppliedMass = computed.mass > 0.0f ? computed.mass : 1.0f;
  // Box2D leaves a dynamic body without weighty shapes at mass 0, which nothing can move; such
  // a body weighs 1 like any other made without a mass.
  if (!m_UseAutoMass || m_HasCustomCenter || !(computed.mass > 0.0f)) {
    // Inertia keeps the shapes' distribution, scaled to the explicit mass, then moved to the
    // chosen centre (Box2D takes it about the body origin).
    const float mass = m_UseAutoMass ? m_AppliedMass : m_Mass;
    const b2Vec2 center = m_HasCustomCenter ? ToB2(m_CustomCenter) : computed.center;
    float centralInertia = computed.I - computed.mass * b2Dot(computed.center, computed.center);
    centralInertia = computed.mass > 0.0f ? centralInertia * (mass / computed.mass) : 0.0f;
    b2MassData wanted;
    wanted.mass = mass;
    wanted.center = center;
    wanted.I = centralInertia + mass * b2Dot(center, center);
    // Box2D asserts that the inertia it gets back about the centre is positive; a body without
    // shapes (or a rounding to nothing) gets none, so it does not turn.
    if (!(wanted.I - mass * b2Dot(center, center) > 0.0f)) wanted.I = 0.0f;
    m_Body->SetMassData(&wanted);
    m_AppliedMass = mass;
  }
  RefreshJointStiffness();
  RebuildConstraintJoints();
}

void RigidBody2D::RefreshJointStiffness() {
  // Spring stiffness comes from the joined masses; it is worked out again whenever they change.
  for (b2JointEdge* edge = m_Body->GetJointList(); edge != nullptr; edge = edge->next) {
    if (Joint2D* joint = JointOf(edge->joint)) joint->RefreshStiffness();
  }
}

// --- Frozen axes
// ----------------------------------------------------------------------------------

void RigidBody2D::DestroyConstraintJoints() {
  if (m_World != nullptr) {
    for (b2Joint* joint : m_ConstraintJoints) m_World->box2d().DestroyJoint(joint);
  }
  m_ConstraintJoints.clear();
}

void RigidBody2D::RebuildConstraintJoints() {
  DestroyConstraintJoints();
  if (m_Body == nullptr || m_Body->GetType() != b2_dynamicBody) return;
  const bool freezeX = HasAll(m_Constraints, RigidbodyConstraints2D::FREEZE_POSITION_X);
  const bool freezeY = HasAll(m_Constraints, RigidbodyConstraints2D::FREEZE_POSITION_Y);
  if (!freezeX && !freezeY) return;  // rotation alone is Box2D's fixed rotation
  b2Body* ground = m_World->groundBody();
  const b2Vec2 anchor = m_Body->GetWorldCenter();
  b2Joint* joint = nullptr;
  if (freezeX && freezeY) {
    b2RevoluteJointDef def;
    def.Initialize(ground, m_Body, anchor);
    joint = m_World->box2d().CreateJoint(&def);
  } else {
    // The free axis: a point-on-line constraint, which also holds rotation when that is frozen.
    const b2Vec2 axis = freezeX ? b2Vec2(0.0f, 1.0f) : b2Vec2(1.0f, 0.0f);
    if (freezeRotation()) {
      b2PrismaticJointDef def;
      def.Initialize(ground, m_Body, anchor, axis);
      joint = m_World->box2d().CreateJoint(&def);
    } else {
      b2WheelJointDef def;
      def.Initialize(ground, m_Body, anchor, axis);
      def.stiffness = 0.0f;
      def.damping = 0.0f;
      joint = m_World->box2d().CreateJoint(&def);
    }
  }
  m_ConstraintJoints.push_back(joint);
}

}  // namespace platform
