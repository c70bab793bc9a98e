/// @file Physics2D: the world, its registrations and the fixed step.
#include "platform/physics/Physics2D.h"

#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/physics/Box2DLinks.h"
#include "platform/physics/PhysicsSettings2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/physics/joints/Joint2D.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform {
namespace {

// Worlds in the order they were made, newest last. A world adds itself when constructed and erases
// itself wherever it stands, so worlds may be destroyed in any order and Active() falls back to
// the newest one left.
std::vector<Physics2D*>& Worlds() {
  static std::vector<Physics2D*> s_Worlds;
  return s_Worlds;
}

}  // namespace

Physics2D::Physics2D() {
  MakeBox2DWorld({0.0f, -9.81f});
  Worlds().push_back(this);
}

// Assigning m_World destroys the former Box2D world with all its bodies, fixtures and joints, so
// no component may still hold one of them. The pairs and the frozen-pair cache describe the old
// world and are dropped with it; the matrix, iterations and query settings stay.
void Physics2D::MakeBox2DWorld(glm::vec2 gravity) {
  m_World = std::make_unique<b2World>(ToB2(gravity));
  m_World->SetContactFilter(&m_Listener);
  m_World->SetContactListener(&m_Listener);
  m_World->SetDestructionListener(&m_Listener);
  m_World->SetAllowSleeping(true);
  // A default definition gives a static body at the origin with user data 0, so BodyOf returns
  // null for it.
  const b2BodyDef ground;
  m_Ground = m_World->CreateBody(&ground);
  m_Pairs.Clear();
  m_Frozen.Invalidate();
}

// Runs when a body or collider is added, not when the last one leaves, so an emptied world stays
// until something joins it. m_Fresh spares the world just made by the constructor from being made
// again for the first component.
void Physics2D::RenewIfEmpty() {
  // Only when nothing holds a Box2D object: no body, no collider, no joint made.
  if (m_Fresh || m_Bodies.liveCount() > 0 || m_Colliders.liveCount() > 0) return;
  for (const Joint2D* joint : m_Joints.items()) {
    // A joint that is registered but not active does not hold the old world back.
    if (joint != nullptr && joint->IsActive()) return;
  }
  MakeBox2DWorld(gravity());
  m_Fresh = true;
}

Physics2D::~Physics2D() {
  // Components outlive the world here: they forget their Box2D objects without touching them.
  for (RigidBody2D* body : m_Bodies.items()) {
    if (body != nullptr) body->ForgetWorld();
  }
  for (Collider2D* collider : m_Colliders.items()) {
    if (collider != nullptr) collider->ForgetWorld();
  }
  for (Joint2D* joint : m_Joints.items()) {
    if (joint != nullptr) joint->ForgetWorld();
  }
  std::erase(Worlds(), this);
}

Physics2D* Physics2D::Active() {
  return Worlds().empty() ? nullptr : Worlds().back();
}

// --- Settings -----------------------------------------------------------------------------------

glm::vec2 Physics2D::gravity() const {
  return ToGlm(m_World->GetGravity());
}

void Physics2D::SetGravity(glm::vec2 gravity) {
  if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
    Log::Error("physics: gravity ({}, {}) is not finite; ignored", gravity.x, gravity.y);
    return;
  }
  m_World->SetGravity(ToB2(gravity));
  // Box2D does not integrate sleeping bodies, so one at rest would ignore the new gravity until
  // something else woke it.
  for (b2Body* body = m_World->GetBodyList(); body != nullptr; body = body->GetNext()) {
    if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
  }
}

void Physics2D::SetIterations(int velocityIterations, int positionIterations) {
  // One bad count refuses both: 0 / 5 leaves the velocity and the position iterations as they
  // were.
  if (velocityIterations < 1 || positionIterations < 1) {
    Log::Error("physics: iterations {} / {} must be at least 1; ignored", velocityIterations,
               positionIterations);
    return;
  }
  const int most = PhysicsSettings2D::c_MaxIterations;
  if (velocityIterations > most || positionIterations > most) {
    Log::Warning("physics: iterations {} / {} are above {}; using {} / {}", velocityIterations,
                 positionIterations, most, std::min(velocityIterations, most),
                 std::min(positionIterations, most));
  }
  m_VelocityIterations = std::min(velocityIterations, most);
  m_PositionIterations = std::min(positionIterations, most);
}

void Physics2D::SetCollisionMatrix(const CollisionMatrix& matrix) {
  m_Matrix = matrix;
  for (Collider2D* collider : m_Colliders.items()) {
    if (collider == nullptr) continue;
    // Refilter has Box2D test existing contacts again and also touches the fixture's proxies, so
    // overlapping pairs that the new matrix allows are found even if nothing moves.
    for (b2Fixture* fixture : collider->fixtures()) fixture->Refilter();
  }
  m_Frozen.Invalidate();
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // Goes through SetCollisionMatrix, which refilters every fixture on each call. To change many
  // pairs, build one matrix and set it once.
  CollisionMatrix matrix = m_Matrix;
  matrix.SetCollides(layerA, layerB, !ignore);
  SetCollisionMatrix(matrix);
}

bool Physics2D::ApplyProjectSettings() {
  const std::shared_ptr<PhysicsSettings2D> settings = Resources::Load<PhysicsSettings2D>(c_ProjectSettings);
  if (!settings) return false;
  ApplySettings(*settings);
  return true;
}

void Physics2D::ApplySettings(const PhysicsSettings2D& settings) {
  SetGravity(settings.m_Gravity);
  SetIterations(settings.m_VelocityIterations, settings.m_PositionIterations);
  m_QueriesHitTriggers = settings.m_QueriesHitTriggers;
  m_QueriesStartInColliders = settings.m_QueriesStartInColliders;
  // Unname everything first, so a name may move from one layer to another.
  for (int layer = 0; layer < LayerMask::c_LayerCount; ++layer) LayerMask::SetLayerName(layer, "");
  for (std::size_t layer = 0; layer < settings.m_LayerNames.size(); ++layer) {
    LayerMask::SetLayerName(static_cast<int>(layer), settings.m_LayerNames[layer]);
  }
  SetCollisionMatrix(settings.collisionMatrix());
}

// --- Registration
// ---------------------------------------------------------------------------------

void Physics2D::AddBody(RigidBody2D& body) {
  // Must come before m_Bodies.Add, since a live body blocks the renewal, and before CreateInWorld,
  // whose Box2D body would be lost with the old world.
  RenewIfEmpty();
  m_Fresh = false;
  m_LayoutChanged = true;
  m_Bodies.Add(body);
  body.CreateInWorld(*this);
}

void Physics2D::RemoveBody(RigidBody2D& body) {
  body.DestroyInWorld();
  m_Bodies.Remove(body);
  // m_Kinematic and m_FrozenCount may still include this body; the flag has them rebuilt at the
  // start of the next step, before the frozen pairs are collected. The lists below hold raw
  // pointers and are cleared at once.
  m_LayoutChanged = true;
  std::erase(m_TypeChanges, &body);
  std::erase(m_Movers, &body);
  std::erase(m_Live, &body);
  std::erase(m_Moving, &body);
}

void Physics2D::AddCollider(Collider2D& collider) {
  RenewIfEmpty();
  m_Fresh = false;
  m_LayoutChanged = true;
  m_Colliders.Add(collider);
  // Listed by id before it joins, so FindCollider already knows the collider while JoinWorld runs.
  m_ColliderById[collider.Id()] = &collider;
  collider.JoinWorld(*this);
}

void Physics2D::RemoveCollider(Collider2D& collider) {
  // The pairs end first, while the collider still has its fixtures and its id can still be looked
  // up.
  ExitPairsOf(collider);
  collider.LeaveWorld();
  m_ColliderById.erase(collider.Id());
  m_Colliders.Remove(collider);
  m_LayoutChanged = true;
  std::erase(m_FreeColliders, &collider);
  // FindCollider no longer knows the id, so during delivery this map keeps the way from the id to
  // the collider.
  if (m_Delivering) m_LeftInDelivery[collider.Id()] = &collider;
}

void Physics2D::AddJoint(Joint2D& joint) {
  m_Joints.Add(joint);
}

void Physics2D::RemoveJoint(Joint2D& joint) {
  m_Joints.Remove(joint);
  std::erase(m_Broken, &joint);
}

void Physics2D::QueueTypeChange(RigidBody2D& body) {
  // One entry per body is enough, as the queue carries no type: ApplyBodyType is called without
  // one.
  if (std::find(m_TypeChanges.begin(), m_TypeChanges.end(), &body) == m_TypeChanges.end()) {
    m_TypeChanges.push_back(&body);
  }
}

Collider2D* Physics2D::FindCollider(std::uint64_t id) const {
  const auto it = m_ColliderById.find(id);
  return it != m_ColliderById.end() ? it->second : nullptr;
}

std::size_t Physics2D::bodyCount() const {
  return m_Bodies.liveCount();
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
  return m_Pairs.IsTouching(ColliderPair::Of(a.Id(), b.Id()));
}

// --- The step
// -------------------------------------------------------------------------------------

void Physics2D::FixedStep(float dt) {
  // Written as a negation so that a NaN step is refused along with zero and negative ones.
  if (!(dt > 0.0f)) return;
  m_StepDelta = dt;
  ++m_StepCount;
  SyncFromScene(dt);
  m_Records.BeginStep();
  // Pairs Box2D leaves out, at the poses its own contacts are evaluated at (the step's start).
  m_ManualEntries.clear();
  if (m_FrozenCount > 0) m_Frozen.Collect(*m_World, m_Listener, m_Kinematic, m_ManualEntries);
  for (const ContactEntry& entry : m_ManualEntries) m_Records.Add(entry);
  m_World->Step(dt, m_VelocityIterations, m_PositionIterations);
  for (RigidBody2D* body : m_Movers) body->FinishMove();
  // Box2D is unlocked again here, so the changes can be made. They come before WriteTransforms,
  // which rebuilds the lists if a change altered the layout.
  ApplyQueuedTypeChanges();
  WriteTransforms();
  CheckJointBreaks(dt);
  GatherTouching();
  Deliver();
}

void Physics2D::Compact() {
  m_Bodies.Compact();
  m_Colliders.Compact();
  m_Joints.Compact();
}

void Physics2D::RefreshLayout() {
  // Cleared first, so a change marked while the lists are being built asks for another refresh
  // instead of being lost. The loops over bodies and colliders do not test for null: both lists
  // must have been compacted before this is called.
  m_LayoutChanged = false;
  m_Moving.clear();
  m_Kinematic.clear();
  m_FreeColliders.clear();
  m_FrozenCount = 0;
  for (RigidBody2D* body : m_Bodies.items()) {
    b2Body* box2d = body->box2dBody();
    if (box2d == nullptr) continue;
    if (box2d->GetType() != b2_staticBody) m_Moving.push_back(body);
    // A disabled kinematic or dynamic body still has its pose written, but takes no part in the
    // frozen-pair tests.
    if (!box2d->IsEnabled()) continue;
    if (box2d->GetType() == b2_kinematicBody) m_Kinematic.push_back(box2d);
    if (body->IsFrozen()) ++m_FrozenCount;
  }
  for (Collider2D* collider : m_Colliders.items()) {
    if (!collider->IsSyncedByBody()) m_FreeColliders.push_back(collider);
  }
  FrozenPairs::BodyPairs parkedApart;
  for (Joint2D* joint : m_Joints.items()) {
    if (joint == nullptr) continue;
    joint->RefreshParking();
    const RigidBody2D* own = joint->attachedRigidbody();
    const RigidBody2D* other = joint->connectedBody();
    if (joint->IsParked() && !joint->enableCollision() && own != nullptr && other != nullptr) {
      // The lower id goes first, so a joint from body 7 to body 3 and one from 3 to 7 both give
      // {3, 7}.
      parkedApart.insert({std::min(own->Id(), other->Id()), std::max(own->Id(), other->Id())});
    }
  }
  m_Frozen.SetParkedApart(std::move(parkedApart));
}

void Physics2D::SyncFromScene(float dt) {
  // Closes the holes left by removed components, so the loops below need no null tests.
  Compact();
  if (m_LayoutChanged) RefreshLayout();
  m_Movers.clear();
  // Every body looks for code moves (its own colliders with it); free colliders look themselves.
  const std::vector<RigidBody2D*>& bodies = m_Bodies.items();
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    // The body object is fetched eight places ahead and the data it leads to four ahead:
    // bodies[8], asked for at i = 0, is read at i = 4 to find its sync data. These are hints for
    // speed and change no result.
    if (i + 8 < bodies.size()) __builtin_prefetch(bodies[i + 8]);
    if (i + 4 < bodies.size() && bodies[i + 4]->box2dBody() != nullptr)
      bodies[i + 4]->PrefetchSyncData();
    RigidBody2D* body = bodies[i];
    body->SyncFromTransform(dt);
    if (body->IsMoving()) m_Movers.push_back(body);
  }
  for (Collider2D* collider : m_FreeColliders) collider->SyncFromScene();
  // Joints wait until bodies and colliders have been synced, so they are made at the poses this
  // step starts from.
  if (m_JointsPending) CreatePendingJoints();
  if (m_LayoutChanged) RefreshLayout();  // a collider rebuilt just now may have moved
}

void Physics2D::CreatePendingJoints() {
  // Cleared before the walk, so a RetryJoints call made during it still counts for the next step.
  m_JointsPending = false;
  for (Joint2D* joint : m_Joints.items()) {
    if (joint != nullptr && !joint->IsActive() && !joint->IsBroken()) joint->TryCreate();
  }
}

void Physics2D::ApplyQueuedTypeChanges() {
  std::vector<RigidBody2D*> queued;
  // Taking the whole list first means a body queued while these are applied lands in the emptied
  // m_TypeChanges, not in the vector being walked.
  queued.swap(m_TypeChanges);
  for (RigidBody2D* body : queued) body->ApplyBodyType();
}

void Physics2D::WriteTransforms() {
  // A body under another body is written after it, so its parent's move does not carry it off.
  // Static and frozen bodies never move by themselves: only the others are visited.
  if (m_LayoutChanged) RefreshLayout();  // a type changed after the step
  m_Live.clear();
  for (RigidBody2D* body : m_Moving) {
    // Written too early, a child placed at x = 3 would end at 4 once its parent moved by 1.
    if (!body->isNested()) body->WriteTransform();
    const b2Body* box2d = body->box2dBody();
    if (box2d->GetType() == b2_dynamicBody && box2d->IsAwake() && box2d->IsEnabled()) {
      m_Live.push_back(body);
    }
  }
  for (RigidBody2D* body : m_Moving) {
    if (body->isNested()) body->WriteTransform();
  }
}

void Physics2D::CheckJointBreaks(float dt) {
  // Only joints on a body the solver moved carry fresh impulses; each is looked at once.
  m_Broken.clear();
  for (RigidBody2D* body : m_Live) {
    for (b2JointEdge* edge = body->box2dBody()->GetJointList(); edge; edge = edge->next) {
      Joint2D* joint = JointOf(edge->joint);
      // A joint between two live bodies is in both bodies' lists; the step number lets it through
      // just once.
      if (joint == nullptr || !joint->TakeBreakCheck(m_StepCount)) continue;
      const float breakForce = joint->breakForce();
      const float breakTorque = joint->breakTorque();
      bool broken = false;
      // An infinite limit means the joint cannot break that way, so its reaction is not even
      // computed.
      if (!std::isinf(breakForce)) {
        const glm::vec2 force = joint->GetReactionForce(dt);
        // Compares squares to save a root. With a limit of 10, a force of (6, 8) gives 100 against
        // 100 and holds; (6, 9) gives 117 and breaks.
        broken = glm::dot(force, force) > breakForce * breakForce;
      }
      if (!broken && !std::isinf(breakTorque)) {
        // The sign of a torque only tells its direction, so the limit applies both ways.
        broken = std::fabs(joint->GetReactionTorque(dt)) > breakTorque;
      }
      if (broken) m_Broken.push_back(joint);
    }
  }
  // Sorted by id so that the order of breaking does not depend on how Box2D links its joint lists.
  // Breaking waits until the walk is over, because destroying a joint takes away the edge the loop
  // stands on.
  std::sort(m_Broken.begin(), m_Broken.end(),
            [](const Joint2D* a, const Joint2D* b) { return a->Id() < b->Id(); });
  for (Joint2D* joint : m_Broken) joint->Break();
}

void Physics2D::GatherTouching() {
  for (b2Contact* contact = m_World->GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    if (ColliderOf(contact->GetFixtureA()) == nullptr ||
        ColliderOf(contact->GetFixtureB()) == nullptr) {
      continue;
    }
    m_Records.Add(EntryOf(*contact));
  }
  // The entries for frozen bodies went in before the step and Box2D's contacts just now, so the
  // records can only be finished here, and the pairs are compared from the finished records.
  m_Records.Finish();
  m_Pairs.BeginStep();
  for (const ContactRecord& record : m_Records.records()) m_Pairs.Add(record.pair);
  m_Changes = &m_Pairs.EndStep();
}

// --- Inspection
// -----------------------------------------------------------------------------------

std::uint64_t Physics2D::StateHash() const {
  // The 64-bit FNV starting value; the multiplier below is its prime. Changing either makes hashes
  // incomparable with ones taken before.
  std::uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](float value) {
    // Works on bits, not values, so 0.0 and -0.0 hash differently although they compare equal.
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    for (int byte = 0; byte < 4; ++byte) {
      // Takes the lowest byte first by shifting, which does not depend on the machine's byte
      // order: 1.0f is 0x3F800000 and goes in as 00, 00, 80, 3F.
      hash ^= (bits >> (8 * byte)) & 0xFFu;
      hash *= 1099511628211ull;
    }
  };
  for (const RigidBody2D* body : m_Bodies.items()) {
    // Holes and bodies without a Box2D body add nothing, so the hash is the same before and after
    // Compact.
    if (body == nullptr || body->box2dBody() == nullptr) continue;
    const b2Body& b = *body->box2dBody();
    mix(b.GetPosition().x);
    mix(b.GetPosition().y);
    mix(b.GetAngle());
    mix(b.GetLinearVelocity().x);
    mix(b.GetLinearVelocity().y);
    mix(b.GetAngularVelocity());
  }
  return hash;
}

}  // namespace platform
