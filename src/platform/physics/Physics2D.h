/// @file Physics2D: the 2D physics world as a frame stage, its settings and its queries.
#pragma once

#include "platform/engine/FrameStage.h"
#include "platform/physics/SlotList.h"
#include "platform/physics/contacts/ContactPairs.h"
#include "platform/physics/contacts/ContactRecords.h"
#include "platform/physics/contacts/FrozenPairs.h"
#include "platform/physics/contacts/WorldListener.h"
#include "platform/physics/layers/CollisionMatrix.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/physics/queries/RaycastHit2D.h"

#include <box2d/box2d.h>
#include <glm/vec2.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace platform {

class RigidBody2D;
class Collider2D;
class Joint2D;
class PhysicsSettings2D;

/// The 2D physics world (Box2D underneath). Add it to the engine as a stage; each fixed step it
///   1. brings bodies in line with transforms moved by code and rebuilds changed colliders,
///   2. tests the pairs Box2D leaves out (frozen bodies against static, kinematic and frozen),
///   3. steps Box2D (8 velocity and 3 position iterations unless tuned, sleeping on),
///   4. writes body poses to the transforms,
///   5. removes joints whose reaction passed their break force or torque,
///   6. compares the touching pairs with the last step's, then calls OnJointBreak2D and the
///      enter / stay / exit callbacks — never from inside Box2D's step.
/// Components find the world through Active(): the most recently made world still alive.
///
/// Callback rules:
///   - a pair touches when Box2D's contact touches (overlap for triggers, contact points for
///     solid shapes) at the step's start poses; a pair with a trigger gets OnTrigger*, others
///     OnCollision*; both sides are told, the earlier-made collider first; enters, then stays,
///     then exits, each in creation order of the colliders;
///   - callbacks go to every component (disabled ones too) of the collider's object and of its
///     body's object, not to destroyed components or inactive objects;
///   - a collider leaving (destroyed, disabled, its object deactivated, its body no longer
///     simulated, its trigger flag switched) ends its pairs at once with exits; from inside a
///     callback those exits come right after the callbacks in progress;
///   - Box2D pairs nothing that is not dynamic to it; a frozen body (static underneath) gets
///     the pairs a dynamic body would have, found by the world, and freezing or unfreezing
///     never ends or restarts a pair.
///
/// Query rules (OverlapPoint / Circle / Box, Raycast):
///   - a layer mask picks colliders by their object's layer; the default mask leaves out the
///     Ignore Raycast layer;
///   - triggers are found when queriesHitTriggers() is on (the default), never otherwise;
///   - a collider containing a ray's start is hit at distance 0 with the normal opposite the
///     ray, when queriesStartInColliders() is on (the default); when off, such a collider is
///     left out entirely (Box2D alone would report the far side of a neighbouring piece);
///   - each collider is reported once (its nearest hit); "All" results are sorted by distance,
///     ties and overlaps by creation order of the colliders, and a capped query keeps the first;
///   - rays meet polygons and boxes at their outline; overlap tests count Box2D's thin skin
///     around them (b2_polygonRadius, 1 cm), as contacts do.
///
/// Determinism: bodies, shapes and joints are made in the order their components are enabled
/// (scene order), every list the step walks keeps that order, and callbacks go out sorted by
/// the colliders' creation. Box2D's order of work also depends on the history of its world, so
/// when the last body, collider and joint have left (a scene unloaded) the Box2D world is made
/// anew; the same scene then steps to bit-identical states however often it is loaded.
class Physics2D : public FrameStage {
 public:
  Physics2D();
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  /// The world components join; nullptr when none is alive.
  static Physics2D* Active();

  void FixedStep(float dt) override;

  // --- Settings --------------------------------------------------------------------------------
  glm::vec2 gravity() const;
  void SetGravity(glm::vec2 gravity);
  int velocityIterations() const { return m_VelocityIterations; }
  int positionIterations() const { return m_PositionIterations; }
  /// Values below 1 are logged and ignored; values above PhysicsSettings2D::c_MaxIterations are
  /// logged and brought down to it.
  void SetIterations(int velocityIterations, int positionIterations);
  bool queriesHitTriggers() const { return m_QueriesHitTriggers; }
  void SetQueriesHitTriggers(bool hit) { m_QueriesHitTriggers = hit; }
  bool queriesStartInColliders() const { return m_QueriesStartInColliders; }
  void SetQueriesStartInColliders(bool hit) { m_QueriesStartInColliders = hit; }
  const CollisionMatrix& collisionMatrix() const { return m_Matrix; }
  /// Replaces the matrix; existing contacts are filtered again at the next step.
  void SetCollisionMatrix(const CollisionMatrix& matrix);
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  /// Gravity, iterations, query rules, layer names and the matrix from a settings asset.
  void ApplySettings(const PhysicsSettings2D& settings);
  /// Applies the project's settings file (`c_ProjectSettings`); false, the load having logged
  /// why, when it did not load, and the world keeps what it had.
  bool ApplyProjectSettings();
  static constexpr const char* c_ProjectSettings = "Settings/PhysicsSettings2D";
  /// The step the reaction forces of joints are read at (the last FixedStep's, 0.02 s before).
  float stepDelta() const { return m_StepDelta; }

  // --- Queries (rules in the class comment) ------------------------------------------------------
  Collider2D* OverlapPoint(glm::vec2 point, LayerMask mask = c_DefaultRaycastLayers) const;
  Collider2D* OverlapCircle(glm::vec2 center, float radius,
                            LayerMask mask = c_DefaultRaycastLayers) const;
  std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius,
                                            LayerMask mask = c_DefaultRaycastLayers) const;
  /// Fills `results` (the cap) and returns how many were found, at most results.size().
  int OverlapCircleNonAlloc(glm::vec2 center, float radius, std::span<Collider2D*> results,
                            LayerMask mask = c_DefaultRaycastLayers) const;
  /// A box of full size `size` rotated by `angleDegrees` about its centre.
  Collider2D* OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees,
                         LayerMask mask = c_DefaultRaycastLayers) const;
  std::vector<Collider2D*> OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                         LayerMask mask = c_DefaultRaycastLayers) const;
  /// Fills `results` (the cap) and returns how many were found, at most results.size().
  int OverlapBoxNonAlloc(glm::vec2 center, glm::vec2 size, float angleDegrees, std::span<Collider2D*> results,
                         LayerMask mask = c_DefaultRaycastLayers) const;
  /// Closest hit along `direction` (need not be unit length) up to `distance`; an empty hit when
  /// nothing is hit or the direction is zero. An infinite distance is cut at c_MaxRayDistance.
  RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction,
                       float distance = std::numeric_limits<float>::infinity(),
                       LayerMask mask = c_DefaultRaycastLayers) const;
  std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                       float distance = std::numeric_limits<float>::infinity(),
                                       LayerMask mask = c_DefaultRaycastLayers) const;
  int RaycastNonAlloc(glm::vec2 origin, glm::vec2 direction, std::span<RaycastHit2D> results,
                      float distance = std::numeric_limits<float>::infinity(),
                      LayerMask mask = c_DefaultRaycastLayers) const;
  static constexpr float c_MaxRayDistance = 100000.0f;

  // --- Inspection --------------------------------------------------------------------------------
  /// FNV-1a over the bit patterns of every body's position, angle and velocities, in creation
  /// order: equal hashes mean bit-identical states.
  std::uint64_t StateHash() const;
  /// True when the pair touched at the end of the last step.
  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  b2World& box2d() { return *m_World; }
  std::size_t bodyCount() const;

  // --- For the physics components ----------------------------------------------------------------
  b2Body* groundBody() const { return m_Ground; }
  void AddBody(RigidBody2D& body);
  void RemoveBody(RigidBody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  /// Ends the collider's pairs: their exits are delivered now (or, when called from a callback,
  /// right after the callbacks being delivered).
  void ExitPairsOf(Collider2D& collider);
  void AddJoint(Joint2D& joint);
  void RemoveJoint(Joint2D& joint);
  /// Something the frozen-pair cache depends on changed (a static or frozen shape, a type).
  void InvalidateFrozenPairs() { m_Frozen.Invalidate(); }
  /// Only this collider, on a static or frozen host (or just taken off one), changed its shape,
  /// place or layer: only its frozen pairs are found again.
  void InvalidateFrozenPairsOf(Collider2D& collider) {
    if (m_FrozenCount > 0) {
      m_Frozen.InvalidateCollider(collider);
    } else {
      m_Frozen.Invalidate();  // nothing is cached while nothing is frozen
    }
  }
  /// Times the frozen pairs were found again in full (tests and benchmarks).
  int frozenPairRebuilds() const { return m_Frozen.rebuildCount(); }
  /// A body's type or simulation, or a collider's attachment, changed: the step's lists of who
  /// needs what are made again before the next step.
  void MarkLayoutChanged() { m_LayoutChanged = true; }
  /// Colliders whose shapes change on the same moving body, keeping the kind and number of
  /// their shapes, rewrite them in place (on by default). Off, every change makes the fixtures
  /// again: the two roads can be compared.
  void SetReshapeInPlace(bool inPlace) { m_ReshapeInPlace = inPlace; }
  bool reshapesInPlace() const { return m_ReshapeInPlace; }
  /// A body became available again: joints waiting for it are made at the next step.
  void RetryJoints() { m_JointsPending = true; }
  bool IsStepping() const { return m_World->IsLocked(); }
  /// Body type changes asked for while Box2D is locked wait for the end of its step.
  void QueueTypeChange(RigidBody2D& body);
  Collider2D* FindCollider(std::uint64_t id) const;

 private:
  void MakeBox2DWorld(glm::vec2 gravity);
  void RenewIfEmpty();
  void RefreshLayout();
  void SyncFromScene(float dt);
  void CreatePendingJoints();
  void WriteTransforms();
  void ApplyQueuedTypeChanges();
  void CheckJointBreaks(float dt);
  void GatherTouching();
  void Deliver();
  void DeliverJointBreaks();
  void DeliverPairs(const std::vector<ColliderPair>& pairs, ContactPhase phase);
  void DeliverPendingExits();
  void DeliverPair(Collider2D& low, Collider2D& high, ContactPhase phase, bool trigger,
                   const ContactRecord* record);
  void Compact();

  /// A pair ended by a collider leaving, waiting for the callbacks in progress to finish.
  struct PendingExit {
    Collider2D* leaving;
    Collider2D* staying;
    bool leavingIsLow;
    bool trigger;
  };

  Collider2D* DeliveryTarget(std::uint64_t id, ContactPhase phase) const;
  void DeliverExit(const PendingExit& exit);

  CollisionMatrix m_Matrix;
  ContactRecords m_Records;
  WorldListener m_Listener{m_Matrix, m_Records};
  std::unique_ptr<b2World> m_World;
  b2Body* m_Ground = nullptr;
  bool m_Fresh = true;  // nothing added since the Box2D world was made
  int m_VelocityIterations = 8;
  int m_PositionIterations = 3;
  bool m_QueriesHitTriggers = true;
  bool m_QueriesStartInColliders = true;
  float m_StepDelta = 0.02f;

  // Registration order is creation order; removed entries leave holes until the next step.
  SlotList<RigidBody2D> m_Bodies;
  SlotList<Collider2D> m_Colliders;
  SlotList<Joint2D> m_Joints;
  // Who needs what in a step, in creation order; made again when the layout changed.
  bool m_LayoutChanged = true;
  bool m_ReshapeInPlace = true;
  std::vector<RigidBody2D*> m_Moving;        // dynamic or kinematic to Box2D: poses to write
  std::vector<b2Body*> m_Kinematic;          // enabled kinematic: tested against frozen bodies
  std::vector<Collider2D*> m_FreeColliders;  // not on their body's object: they watch themselves
  int m_FrozenCount = 0;
  // This step's.
  std::vector<RigidBody2D*> m_Movers;  // finishing a MovePosition
  std::vector<RigidBody2D*> m_Live;    // solved: their joints may break
  std::uint64_t m_StepCount = 0;
  std::unordered_map<std::uint64_t, Collider2D*> m_ColliderById;  // lookups only, never walked
  mutable std::vector<Collider2D*> m_QueryScratch;  // what the NonAlloc queries gather
  bool m_JointsPending = false;
  std::vector<RigidBody2D*> m_TypeChanges;

  ContactPairs m_Pairs;
  const ContactPairs::Changes* m_Changes = nullptr;
  FrozenPairs m_Frozen;
  std::vector<ContactEntry> m_ManualEntries;
  std::vector<Joint2D*> m_Broken;

  // Callback delivery: colliders may leave (and bodies change) from inside any callback.
  bool m_Delivering = false;
  const std::vector<ColliderPair>* m_EnteredInDelivery = nullptr;
  std::size_t m_EnterCursor = 0;  // entered pairs before it have had their enter callbacks
  std::vector<PendingExit> m_PendingExits;
  std::vector<ContactPoint2D> m_TowardsLow;  // points of the pair being delivered, per side
  std::vector<ContactPoint2D> m_TowardsHigh;
  std::unordered_map<std::uint64_t, Collider2D*> m_LeftInDelivery;  // lookups only
};

}  // namespace platform
