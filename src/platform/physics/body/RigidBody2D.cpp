/// @file RigidBody2D: settings, state and its life in the world.
#include "platform/physics/body/RigidBody2D.h"

#include "platform/log/Log.h"
#include "platform/physics/Box2DLinks.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Turns a component's settings and calls into operations on one b2Body. Settings live in member
// fields and are also pushed to the body when there is one, so values set before the object enters
// the world are picked up by CreateInWorld. m_Body is null outside the world, and the public calls
// either test for it or work on the fields alone. Changes of type, constraints, mass or centre
// lead to ApplyMass, because Box2D works out mass data from the fixtures by itself. Angles are
// degrees at the interface and radians inside Box2D.
REGISTER_COMPONENT(RigidBody2D);

namespace {

bool IsFinite(glm::vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

// The caller makes the test and passes its result, so one helper serves scalars, vectors and pairs
// of them. The flag comes back unchanged, which lets a setter return before it has altered
// anything.
bool RigidBody2D::Accept(bool finite, const char* what) const {
  // Box2D asserts on (or spreads) non-finite numbers; they never reach it.
  if (!finite)
    Log::Error("RigidBody2D on '{}': {} is not a finite number; ignored", gameObject().GetName(),
               what);
  return finite;
}

RigidBody2D::~RigidBody2D() = default;

// These strings are the saved names of the fields. The custom centre of mass is not among them: it
// exists only at run time, through SetCenterOfMass.
void RigidBody2D::DescribeFields(FieldList& fields) {
  fields.Add("m_BodyType", m_BodyType);
  fields.Add("m_Simulated", m_Simulated);
  fields.Add("m_UseAutoMass", m_UseAutoMass);
  fields.Add("m_Mass", m_Mass);
  fields.Add("m_LinearDrag", m_LinearDrag);
  fields.Add("m_AngularDrag", m_AngularDrag);
  fields.Add("m_GravityScale", m_GravityScale);
  fields.Add("m_Constraints", m_Constraints);
  fields.Add("m_CollisionDetection", m_CollisionDetection);
  fields.Add("m_SleepMode", m_SleepMode);
}

// --- Life in the world ------------------------------------------------------------------------

void RigidBody2D::OnEnable() {
  Physics2D* world = Physics2D::Active();
  if (world == nullptr) {
    Log::Error("RigidBody2D on '{}': no physics world exists; the body is not simulated",
               gameObject().GetName());
    return;
  }
  world->AddBody(*this);
}

void RigidBody2D::OnDisable() {
  // m_World is null when OnEnable found no world, or after ForgetWorld or DestroyInWorld; there is
  // nothing to leave then.
  if (m_World != nullptr) m_World->RemoveBody(*this);
}

void RigidBody2D::OnValidate() {
  // Written as a negated comparison so that NaN fails it too; the second test catches infinity.
  if (!(m_Mass > 0.0f) || !std::isfinite(m_Mass)) {
    Log::Error("RigidBody2D on '{}': m_Mass must be positive; using 1", gameObject().GetName());
    m_Mass = 1.0f;
  }
  if (m_Body == nullptr) return;
  // Settings go first and the type last, because ApplyBodyType ends by applying the mass that was
  // just checked.
  ApplySettingsToBody();
  ApplyBodyType();
}

b2BodyType RigidBody2D::Box2DType() const {
  switch (m_BodyType) {
    case RigidbodyType2D::STATIC:
      return b2_staticBody;
    case RigidbodyType2D::KINEMATIC:
      return b2_kinematicBody;
    case RigidbodyType2D::DYNAMIC:
      break;
  }
  // Frozen bodies are static to Box2D: no solver work, joints kept; the world adds the contacts
  // Box2D then skips.
  return IsFrozen() ? b2_staticBody : b2_dynamicBody;
}

bool RigidBody2D::IsFrozen() const {
  return m_BodyType == RigidbodyType2D::DYNAMIC &&
         m_Constraints == RigidbodyConstraints2D::FREEZE_ALL;
}

void RigidBody2D::CreateInWorld(Physics2D& world) {
  // Both pointers are needed before the end of this method: RecordSyncedVersion reads m_Transform,
  // and ApplyMass may build constraint joints through m_World.
  m_World = &world;
  m_Transform = &transform();
  glm::vec3 position = transform().position();
  float angle = transform().rotationZ() * c_DegToRad;
  if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(angle)) {
    Log::Error("RigidBody2D on '{}': its transform is not finite; the body starts at the origin",
               gameObject().GetName());
    position = glm::vec3(0.0f);
    angle = 0.0f;
  }
  // Box2D has no depth, so z is kept here and put back whenever the transform is written.
  m_Z = position.z;
  b2BodyDef def;
  def.type = Box2DType();
  def.position = {position.x, position.y};
  def.angle = angle;
  def.linearDamping = m_LinearDrag;
  def.angularDamping = m_AngularDrag;
  def.gravityScale = m_GravityScale;
  def.fixedRotation = freezeRotation();
  def.bullet = m_CollisionDetection == CollisionDetectionMode2D::CONTINUOUS;
  def.allowSleep = m_SleepMode != RigidbodySleepMode2D::NEVER_SLEEP;
  def.awake = m_SleepMode != RigidbodySleepMode2D::START_ASLEEP;
  def.enabled = m_Simulated;
  def.userData.pointer = LinkOf(this);
  m_Body = world.box2d().CreateBody(&def);
  // Makes WriteTransform write at least once for a moving type, even if the body starts asleep.
  m_WasAwake = true;
  const SceneObject* parent = gameObject().GetParent();
  // The search starts at the parent so that this body does not count as its own ancestor.
  m_Nested = parent != nullptr && parent->GetComponentInParent<RigidBody2D>(true) != nullptr;
  m_Layer = gameObject().GetLayer();
  RecordSyncedVersion();
  // Colliders must be on the body before ApplyMass, which sums the mass of their fixtures. Joints
  // are retried last, when the body has its final mass.
  ReattachColliders();
  ApplyMass();
  world.RetryJoints();
  // Tests the Box2D type, not m_BodyType, so frozen dynamic bodies are covered as well.
  if (def.type == b2_staticBody) world.InvalidateFrozenPairs();
}

void RigidBody2D::ReattachColliders() {
  // Colliders below that resolved to a body further up (or to a static host) move here.
  for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>(true)) {
    // Only a collider whose search now gives a different body is rebuilt; the rest keep their
    // shapes.
    if (collider->IsInWorld() && collider->FindBody() != collider->attachedRigidbody()) {
      collider->Rebuild();
    }
  }
}

void RigidBody2D::DestroyInWorld() {
  if (m_Body == nullptr) return;
  // Must come before DestroyBody, which destroys every joint on the body and would leave dangling
  // pointers in m_ConstraintJoints.
  DestroyConstraintJoints();
  b2Body* body = m_Body;
  m_Body = nullptr;  // colliders looking for a body skip this one from here on
  // Works on a copy with the member already cleared, since rebuilding a collider can change the
  // attachment lists while this loop runs.
  const std::vector<Collider2D*> colliders = m_Colliders;
  m_Colliders.clear();
  for (Collider2D* collider : colliders) {
    // A collider destroyed with the body goes too; others move to the next body or a static host.
    if (collider->IsDestroyed() || collider->gameObject().IsDestroyed()) {
      collider->DropShapes();
    } else {
      collider->Rebuild();
    }
  }
  if (body->GetType() == b2_staticBody) m_World->InvalidateFrozenPairs();
  // Joints on the body are destroyed with it; the destruction listener tells their components.
  m_World->box2d().DestroyBody(body);
  m_World->MarkLayoutChanged();
  m_World = nullptr;
}

// The joint list has to be emptied too: if the body later enters another world,
// RebuildConstraintJoints would otherwise ask that world to destroy joints it never made.
void RigidBody2D::ForgetWorld() {
  m_Body = nullptr;
  m_World = nullptr;
  m_Colliders.clear();
  m_ConstraintJoints.clear();
}

void RigidBody2D::AttachCollider(Collider2D& collider) {
  // A collider is listed once however often it attaches, and keeps its first place in the order.
  if (std::find(m_Colliders.begin(), m_Colliders.end(), &collider) == m_Colliders.end()) {
    m_Colliders.push_back(&collider);
  }
}

void RigidBody2D::DetachCollider(Collider2D& collider) {
  std::erase(m_Colliders, &collider);
}

void RigidBody2D::ExitPairsOfColliders() {
  if (m_World == nullptr) return;
  for (Collider2D* collider : m_Colliders) m_World->ExitPairsOf(*collider);
}

// --- Settings ---------------------------------------------------------------------------------

void RigidBody2D::ApplySettingsToBody() {
  m_Body->SetLinearDamping(m_LinearDrag);
  m_Body->SetAngularDamping(m_AngularDrag);
  m_Body->SetGravityScale(m_GravityScale);
  m_Body->SetBullet(m_CollisionDetection == CollisionDetectionMode2D::CONTINUOUS);
  m_Body->SetSleepingAllowed(m_SleepMode != RigidbodySleepMode2D::NEVER_SLEEP);
  if (m_Body->IsEnabled() != m_Simulated) {
    // Pairs exit while the body is still enabled, because disabling makes Box2D destroy its
    // contacts.
    if (!m_Simulated) ExitPairsOfColliders();
    m_Body->SetEnabled(m_Simulated);
    m_World->InvalidateFrozenPairs();
    m_World->MarkLayoutChanged();
  }
}

// Without a body only the field changes, and CreateInWorld reads it later through Box2DType.
void RigidBody2D::SetBodyType(RigidbodyType2D type) {
  m_BodyType = type;
  ApplyBodyType();
}

void RigidBody2D::SetSimulated(bool simulated) {
  m_Simulated = simulated;
  if (m_Body != nullptr) ApplySettingsToBody();
}

void RigidBody2D::SetUseAutoMass(bool autoMass) {
  m_UseAutoMass = autoMass;
  ApplyMass();
}

float RigidBody2D::mass() const {
  // With automatic mass this is the value ApplyMass last put on a dynamic body, or 1 if it never
  // ran on one.
  return m_UseAutoMass ? m_AppliedMass : m_Mass;
}

void RigidBody2D::SetMass(float mass) {
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    Log::Error("RigidBody2D on '{}': mass {} must be positive and finite; ignored",
               gameObject().GetName(), mass);
    return;
  }
  m_Mass = mass;
  ApplyMass();
}

void RigidBody2D::SetDrag(float drag) {
  // Negative drag becomes 0. The order of the arguments matters: with 0 first, std::max also
  // returns 0 for NaN, because 0 < NaN is false.
  m_LinearDrag = std::max(0.0f, drag);
  if (m_Body != nullptr) m_Body->SetLinearDamping(m_LinearDrag);
}

void RigidBody2D::SetAngularDrag(float drag) {
  m_AngularDrag = std::max(0.0f, drag);
  if (m_Body != nullptr) m_Body->SetAngularDamping(m_AngularDrag);
}

void RigidBody2D::SetGravityScale(float scale) {
  if (!Accept(std::isfinite(scale), "gravity scale")) return;
  m_GravityScale = scale;
  if (m_Body != nullptr) m_Body->SetGravityScale(scale);
}

void RigidBody2D::SetConstraints(RigidbodyConstraints2D constraints) {
  m_Constraints = constraints;
  // Constraints can change the Box2D type: a dynamic body set to FREEZE_ALL turns static, and
  // turns dynamic again when any axis is released. If the type stays dynamic, ApplyMass still
  // rebuilds the joints that hold the axes.
  ApplyBodyType();
}

void RigidBody2D::SetFreezeRotation(bool freeze) {
  const int bits = static_cast<int>(m_Constraints);
  const int rotation = static_cast<int>(RigidbodyConstraints2D::FREEZE_ROTATION);
  // Position bits are untouched. From FREEZE_POSITION (3), freezing gives 3 | 4 = 7, which is
  // FREEZE_ALL; releasing gives 7 & ~4 = 3 again.
  SetConstraints(static_cast<RigidbodyConstraints2D>(freeze ? bits | rotation : bits & ~rotation));
}

void RigidBody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
  m_CollisionDetection = mode;
  if (m_Body != nullptr) m_Body->SetBullet(mode == CollisionDetectionMode2D::CONTINUOUS);
}

void RigidBody2D::SetSleepMode(RigidbodySleepMode2D mode) {
  m_SleepMode = mode;
  // START_ASLEEP has its effect only when the body is created; here it just allows sleep.
  // Forbidding sleep also wakes the body.
  if (m_Body != nullptr) m_Body->SetSleepingAllowed(mode != RigidbodySleepMode2D::NEVER_SLEEP);
}

void RigidBody2D::ApplyBodyType() {
  if (m_Body == nullptr) return;
  const b2BodyType wanted = Box2DType();
  if (m_Body->GetType() != wanted) {
    // Box2D does not allow a type change while it is stepping. The early return also puts off the
    // rotation and mass updates below.
    if (m_World->IsStepping()) {
      m_World->QueueTypeChange(*this);
      return;
    }
    // ApplyMass rebuilds these joints only for a dynamic body, so on a change to static or
    // kinematic they have to go here.
    DestroyConstraintJoints();
    // SetType drops the body's contacts and Box2D would find the new ones only at the end of
    // the next step, leaving a step with nothing touching (bodies sink in, pairs exit and come
    // back). Re-adding the proxies makes Box2D look for them at the start of that step.
    m_Body->SetType(wanted);
    if (m_Body->IsEnabled()) {
      m_Body->SetEnabled(false);
      m_Body->SetEnabled(true);
    }
    m_World->InvalidateFrozenPairs();
    m_World->MarkLayoutChanged();
  }
  // Both SetType and a changed fixed rotation make Box2D recompute mass from the fixtures, so the
  // explicit mass must be applied after them.
  m_Body->SetFixedRotation(freezeRotation());
  ApplyMass();
}

// --- State ------------------------------------------------------------------------------------

glm::vec2 RigidBody2D::centerOfMass() const {
  // Box2D keeps the local centre of static and kinematic bodies at zero, so for those the stored
  // custom centre is reported instead.
  if (m_Body != nullptr && m_Body->GetType() == b2_dynamicBody)
    return ToGlm(m_Body->GetLocalCenter());
  return m_HasCustomCenter ? m_CustomCenter : glm::vec2(0.0f);
}

void RigidBody2D::SetCenterOfMass(glm::vec2 localCenter) {
  if (!Accept(IsFinite(localCenter), "centre of mass")) return;
  m_HasCustomCenter = true;
  m_CustomCenter = localCenter;
  ApplyMass();
}

void RigidBody2D::ResetCenterOfMass() {
  m_HasCustomCenter = false;
  // ApplyMass starts from freshly computed mass data, which brings back the centre of the shapes.
  ApplyMass();
}

glm::vec2 RigidBody2D::worldCenterOfMass() const {
  return m_Body != nullptr ? ToGlm(m_Body->GetWorldCenter()) : position();
}

float RigidBody2D::inertia() const {
  if (m_Body == nullptr || m_Body->GetType() != b2_dynamicBody) return 0.0f;
  const b2Vec2 center = m_Body->GetLocalCenter();
  // Box2D reports inertia about the body origin; the parallel axis theorem moves it to the centre.
  // With inertia 12, mass 2 and centre (1, 2), the result is 12 - 2 * 5 = 2.
  return m_Body->GetInertia() - m_Body->GetMass() * b2Dot(center, center);
}

glm::vec2 RigidBody2D::position() const {
  if (m_Body != nullptr) return ToGlm(m_Body->GetPosition());
  const glm::vec3 p = transform().position();
  return {p.x, p.y};
}

float RigidBody2D::rotation() const {
  // The body's angle is not wrapped, so this can be below 0 or above 360.
  return m_Body != nullptr ? m_Body->GetAngle() * c_RadToDeg : transform().rotationZ();
}

void RigidBody2D::SetPosition(glm::vec2 position) {
  if (!Accept(IsFinite(position), "position")) return;
  if (m_Body == nullptr) {
    // Only x and y change; the current z is passed back in.
    transform().SetPosition({position.x, position.y, transform().position().z});
    return;
  }
  Teleport(position, m_Body->GetAngle());
  WriteTransform();
}

void RigidBody2D::SetRotation(float degrees) {
  if (!Accept(std::isfinite(degrees), "rotation")) return;
  if (m_Body == nullptr) {
    transform().SetRotationZ(degrees);
    return;
  }
  // Takes the equivalent angle closest to the present one: a body at 350 degrees told to go to 10
  // ends at 370, not 340 degrees back.
  Teleport(ToGlm(m_Body->GetPosition()), NearestAngle(degrees * c_DegToRad));
  WriteTransform();
}

glm::vec2 RigidBody2D::velocity() const {
  return m_Body != nullptr ? ToGlm(m_Body->GetLinearVelocity()) : glm::vec2(0.0f);
}

void RigidBody2D::SetVelocity(glm::vec2 velocity) {
  if (!Accept(IsFinite(velocity), "velocity")) return;
  // A non-zero velocity wakes the body, and Box2D ignores velocities on static ones. Without a
  // body the value is dropped, not kept for later.
  if (m_Body != nullptr) m_Body->SetLinearVelocity(ToB2(velocity));
}

float RigidBody2D::angularVelocity() const {
  return m_Body != nullptr ? m_Body->GetAngularVelocity() * c_RadToDeg : 0.0f;
}

void RigidBody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!Accept(std::isfinite(degreesPerSecond), "angular velocity")) return;
  if (m_Body != nullptr) m_Body->SetAngularVelocity(degreesPerSecond * c_DegToRad);
}

glm::vec2 RigidBody2D::GetPointVelocity(glm::vec2 worldPoint) const {
  return m_Body != nullptr ? ToGlm(m_Body->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)))
                           : glm::vec2(0.0f);
}

glm::vec2 RigidBody2D::GetRelativePoint(glm::vec2 localPoint) const {
  // Goes from local to world space; GetPoint below is the inverse. Without a body both return the
  // point as given.
  return m_Body != nullptr ? ToGlm(m_Body->GetWorldPoint(ToB2(localPoint))) : localPoint;
}

glm::vec2 RigidBody2D::GetPoint(glm::vec2 worldPoint) const {
  return m_Body != nullptr ? ToGlm(m_Body->GetLocalPoint(ToB2(worldPoint))) : worldPoint;
}

void RigidBody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
  if (!Accept(IsFinite(force), "force")) return;
  if (m_Body == nullptr) return;
  if (mode == ForceMode2D::IMPULSE) {
    // The true flag wakes a sleeping body, here and in the other force calls. Box2D applies forces
    // and impulses to dynamic bodies only, so a frozen body ignores them.
    m_Body->ApplyLinearImpulseToCenter(ToB2(force), true);
  } else {
    m_Body->ApplyForceToCenter(ToB2(force), true);
  }
}

void RigidBody2D::AddRelativeForce(glm::vec2 localForce, ForceMode2D mode) {
  if (!Accept(IsFinite(localForce), "force")) return;
  if (m_Body == nullptr) return;
  // Rotates the vector without moving it: on a body turned by 90 degrees, (1, 0) becomes (0, 1).
  AddForce(ToGlm(m_Body->GetWorldVector(ToB2(localForce))), mode);
}

void RigidBody2D::AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode2D mode) {
  if (!Accept(IsFinite(force) && IsFinite(worldPoint), "force or point")) return;
  if (m_Body == nullptr) return;
  if (mode == ForceMode2D::IMPULSE) {
    // A point off the centre of mass also changes the spin.
    m_Body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
  } else {
    m_Body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
  }
}

void RigidBody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!Accept(std::isfinite(torque), "torque")) return;
  if (m_Body == nullptr) return;
  if (mode == ForceMode2D::IMPULSE) {
    m_Body->ApplyAngularImpulse(torque, true);
  } else {
    m_Body->ApplyTorque(torque, true);
  }
}

void RigidBody2D::MovePosition(glm::vec2 position) {
  if (!Accept(IsFinite(position), "move target")) return;
  // Nothing moves yet. SyncFromTransform turns the target into a velocity, 50 units per second for
  // 1 unit at a step of 0.02 s, and FinishMove clears the flag. A second call before the step
  // replaces the target.
  m_MovePending = true;
  m_MoveTarget = position;
}

void RigidBody2D::MoveRotation(float degrees) {
  if (!Accept(std::isfinite(degrees), "move rotation")) return;
  // Has its own flag, so a rotation and a position move can share one step or come alone.
  m_RotatePending = true;
  m_RotateTarget = degrees * c_DegToRad;
}

bool RigidBody2D::IsAwake() const {
  // False without a body, so IsSleeping is true then.
  return m_Body != nullptr && m_Body->IsAwake();
}

void RigidBody2D::WakeUp() {
  if (m_Body != nullptr) m_Body->SetAwake(true);
}

void RigidBody2D::Sleep() {
  // Putting a body to sleep also makes Box2D zero its velocities and pending forces, so WakeUp
  // does not resume the old motion.
  if (m_Body != nullptr) m_Body->SetAwake(false);
}

}  // namespace platform
