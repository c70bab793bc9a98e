/// @file RigidBody2D: puts an object under 2D physics (dynamic, kinematic or static).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/FieldTraits.h"

#include <box2d/box2d.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace platform {

class Physics2D;
class Collider2D;

enum class RigidbodyType2D : std::uint8_t { DYNAMIC, KINEMATIC, STATIC };

/// Degrees of freedom held still. A dynamic body with all three frozen is "frozen": it does not
/// move, keeps its joints, and produces contacts and triggers as if it were still dynamic.
enum class RigidbodyConstraints2D : std::uint8_t {
  NONE = 0,
  FREEZE_POSITION_X = 1,
  FREEZE_POSITION_Y = 2,
  FREEZE_POSITION = 3,
  FREEZE_ROTATION = 4,
  FREEZE_ALL = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasAll(RigidbodyConstraints2D set, RigidbodyConstraints2D wanted) {
  return (static_cast<int>(set) & static_cast<int>(wanted)) == static_cast<int>(wanted);
}

/// FORCE is applied over the step (newtons); IMPULSE changes velocity at once (newton-seconds).
enum class ForceMode2D : std::uint8_t { FORCE, IMPULSE };
/// CONTINUOUS keeps a fast body from tunnelling through other dynamic bodies too (a "bullet").
enum class CollisionDetectionMode2D : std::uint8_t { DISCRETE, CONTINUOUS };
enum class RigidbodySleepMode2D : std::uint8_t { NEVER_SLEEP, START_AWAKE, START_ASLEEP };

// Saved by name in template files.
template <>
struct EnumNames<RigidbodyType2D> {
  static constexpr std::pair<RigidbodyType2D, const char*> c_Values[] = {
      {RigidbodyType2D::DYNAMIC, "Dynamic"},
      {RigidbodyType2D::KINEMATIC, "Kinematic"},
      {RigidbodyType2D::STATIC, "Static"}};
};
template <>
struct EnumNames<CollisionDetectionMode2D> {
  static constexpr std::pair<CollisionDetectionMode2D, const char*> c_Values[] = {
      {CollisionDetectionMode2D::DISCRETE, "Discrete"},
      {CollisionDetectionMode2D::CONTINUOUS, "Continuous"}};
};
template <>
struct EnumNames<RigidbodySleepMode2D> {
  static constexpr std::pair<RigidbodySleepMode2D, const char*> c_Values[] = {
      {RigidbodySleepMode2D::NEVER_SLEEP, "NeverSleep"},
      {RigidbodySleepMode2D::START_AWAKE, "StartAwake"},
      {RigidbodySleepMode2D::START_ASLEEP, "StartAsleep"}};
};

/// A body in the 2D world. Colliders on its object and below it (down to the next body) make its
/// shape. Each physics step the transform follows the body; a transform moved by code moves the
/// body (a teleport, velocities kept). Angles are in degrees, angular velocities in degrees per
/// second. The mass is explicit (m_Mass) unless m_UseAutoMass: it, and a centre of mass set in
/// code, survive collider changes, type changes and freezing.
class RigidBody2D : public Component {
 public:
  RigidBody2D() = default;
  ~RigidBody2D() override;

  // --- Settings (saved fields) -------------------------------------------------------------------
  RigidbodyType2D bodyType() const { return m_BodyType; }
  void SetBodyType(RigidbodyType2D type);
  /// Off: the body and its colliders leave the simulation (their touching pairs exit) but keep
  /// their settings.
  bool simulated() const { return m_Simulated; }
  void SetSimulated(bool simulated);
  bool useAutoMass() const { return m_UseAutoMass; }
  void SetUseAutoMass(bool autoMass);
  float mass() const;
  /// Must be positive and finite; other values are logged and ignored.
  void SetMass(float mass);
  float drag() const { return m_LinearDrag; }
  void SetDrag(float drag);
  float angularDrag() const { return m_AngularDrag; }
  void SetAngularDrag(float drag);
  /// Negative values make the body fall up.
  float gravityScale() const { return m_GravityScale; }
  void SetGravityScale(float scale);
  RigidbodyConstraints2D constraints() const { return m_Constraints; }
  void SetConstraints(RigidbodyConstraints2D constraints);
  bool freezeRotation() const {
    return HasAll(m_Constraints, RigidbodyConstraints2D::FREEZE_ROTATION);
  }
  void SetFreezeRotation(bool freeze);
  CollisionDetectionMode2D collisionDetectionMode() const { return m_CollisionDetection; }
  void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
  RigidbodySleepMode2D sleepMode() const { return m_SleepMode; }
  void SetSleepMode(RigidbodySleepMode2D mode);
  /// Dynamic, simulated, with every constraint frozen.
  bool IsFrozen() const;

  // --- Mass --------------------------------------------------------------------------------------
  /// Centre of mass in the body's local space.
  glm::vec2 centerOfMass() const;
  /// Kept until ResetCenterOfMass, across collider and mass changes.
  void SetCenterOfMass(glm::vec2 localCenter);
  void ResetCenterOfMass();
  glm::vec2 worldCenterOfMass() const;
  /// Rotational inertia about the centre of mass.
  float inertia() const;

  // --- State
  // ---------------------------------------------------------------------------------------
  glm::vec2 position() const;
  /// Teleports the body (and its transform) at once; velocities are kept.
  void SetPosition(glm::vec2 position);
  float rotation() const;
  void SetRotation(float degrees);
  glm::vec2 velocity() const;
  void SetVelocity(glm::vec2 velocity);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  glm::vec2 GetPointVelocity(glm::vec2 worldPoint) const;
  glm::vec2 GetRelativePoint(glm::vec2 localPoint) const;
  glm::vec2 GetPoint(glm::vec2 worldPoint) const;

  void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::FORCE);
  void AddRelativeForce(glm::vec2 localForce, ForceMode2D mode = ForceMode2D::FORCE);
  void AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint,
                          ForceMode2D mode = ForceMode2D::FORCE);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::FORCE);

  /// Moves the body to the pose over the next step: its velocity is set so it arrives there, so
  /// bodies resting on a kinematic platform are carried, then it is placed exactly. Meant for
  /// kinematic bodies.
  void MovePosition(glm::vec2 position);
  void MoveRotation(float degrees);

  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }
  void WakeUp();
  void Sleep();

  /// The colliders whose shapes are on this body, in the order they joined.
  const std::vector<Collider2D*>& attachedColliders() const { return m_Colliders; }
  int attachedColliderCount() const { return static_cast<int>(m_Colliders.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void OnValidate() override;
  void DescribeFields(FieldList& fields) override;

  // --- For the world, colliders and joints
  // --------------------------------------------------------
  b2Body* box2dBody() const { return m_Body; }
  Physics2D* world() const { return m_World; }
  void CreateInWorld(Physics2D& world);
  void DestroyInWorld();
  /// The world went away first: forget every Box2D object without touching them.
  void ForgetWorld();
  void AttachCollider(Collider2D& collider);
  void DetachCollider(Collider2D& collider);
  /// Re-applies the explicit mass and centre after Box2D recomputed them from the fixtures.
  void ApplyMass();
  /// Applies the Box2D body type the settings ask for (queued while Box2D is stepping).
  void ApplyBodyType();
  /// Before the step: follow a transform moved by code; start a MovePosition.
  void SyncFromTransform(float dt);
  /// After the step: finish a MovePosition.
  void FinishMove();
  /// A MovePosition or MoveRotation is under way in this step.
  bool IsMoving() const { return m_Moving; }
  /// Asks the processor to fetch what SyncFromTransform reads (the walk over every body is
  /// bound by memory, not by work).
  void PrefetchSyncData() const {
    __builtin_prefetch(m_Transform);
    __builtin_prefetch(reinterpret_cast<const char*>(m_Transform) + 64);
    __builtin_prefetch(&gameObject());
    __builtin_prefetch(reinterpret_cast<const char*>(&gameObject()) + 64);
  }
  /// After the step: the transform follows the body.
  void WriteTransform();
  /// A body below another body: written after its ancestors.
  bool isNested() const { return m_Nested; }

 private:
  b2BodyType Box2DType() const;
  void ApplySettingsToBody();
  void Teleport(glm::vec2 position, float radians);
  void RebuildConstraintJoints();
  void DestroyConstraintJoints();
  void ReattachColliders();
  void RefreshJointStiffness();
  void ExitPairsOfColliders();
  void RecordSyncedVersion();
  /// The transform changed since the body last wrote or read it.
  bool MovedByCode() const;
  float NearestAngle(float radians) const;
  /// Logs and refuses a non-finite input.
  bool Accept(bool finite, const char* what) const;
  bool IsLive() const { return m_Body != nullptr; }

  // Read every step for every body (frozen ones too), so kept together, first.
  b2Body* m_Body = nullptr;
  Transform* m_Transform = nullptr;   // the object's, cached: it never changes
  std::uint32_t m_SyncedVersion = 0;  // for objects under a parent
  int m_Layer = 0;                    // of the object, as its colliders last saw it
  bool m_SyncedAsRoot = false;        // for root objects, the local pose last seen:
  bool m_MovePending = false;
  bool m_RotatePending = false;
  bool m_Moving = false;
  glm::vec3 m_SyncedPosition{0.0f};
  glm::quat m_SyncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 m_SyncedScale{1.0f};

  // Saved fields.
  RigidbodyType2D m_BodyType = RigidbodyType2D::DYNAMIC;
  bool m_Simulated = true;
  bool m_UseAutoMass = false;
  float m_Mass = 1.0f;
  float m_LinearDrag = 0.0f;
  float m_AngularDrag = 0.05f;
  float m_GravityScale = 1.0f;
  RigidbodyConstraints2D m_Constraints = RigidbodyConstraints2D::NONE;
  CollisionDetectionMode2D m_CollisionDetection = CollisionDetectionMode2D::DISCRETE;
  RigidbodySleepMode2D m_SleepMode = RigidbodySleepMode2D::START_AWAKE;

  template <class>
  friend class SlotList;
  std::uint32_t m_WorldSlot = 0xFFFFFFFFu;  // place in the world's list
  // Runtime state.
  Physics2D* m_World = nullptr;
  std::vector<Collider2D*> m_Colliders;
  std::vector<b2Joint*> m_ConstraintJoints;
  bool m_HasCustomCenter = false;
  glm::vec2 m_CustomCenter{0.0f};
  float m_Z = 0.0f;
  bool m_WasAwake = true;
  bool m_Nested = false;
  glm::vec2 m_MoveTarget{0.0f};
  float m_RotateTarget = 0.0f;
  b2Vec2 m_VelocityBeforeMove{0.0f, 0.0f};
  float m_AppliedMass = 1.0f;
  float m_SpinBeforeMove = 0.0f;
};

}  // namespace platform
