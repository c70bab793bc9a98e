/// @file Joint2D: the base of joints between a body and a second body or the world.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <glm/vec2.hpp>

#include <limits>

namespace platform {

class Physics2D;
class RigidBody2D;

/// A joint sits on the object of its first body (the RigidBody2D on the same object) and ties it
/// to m_ConnectedBody, or to the world when that is empty. In Box2D the connected body (or the
/// world) is body A and the first body is body B, so:
///   - GetReactionForce / GetReactionTorque are what the joint applies to the FIRST body (its
///     own); the connected body gets the opposite. A stretched spring pulls its own body
///     towards the connected one; a compressed one pushes it away.
/// After each step a joint whose reaction force or torque (read at the step's inverse) passes
/// m_BreakForce / m_BreakTorque is removed from Box2D, OnJointBreak2D(joint) is called on its
/// object's components, and the joint component is destroyed. A joint whose body, or whose
/// connected body, leaves the world is removed from Box2D with it and made again when both are
/// back; a connected body that was destroyed leaves the joint inert (it does not fall back to
/// the world).
class Joint2D : public Component {
 public:
  ~Joint2D() override;

  /// The first body: the RigidBody2D on this object (nullptr without one).
  RigidBody2D* attachedRigidbody() const;
  RigidBody2D* connectedBody() const { return m_ConnectedBody.Get(); }
  /// Remakes the joint against the new body (nullptr: the world).
  void SetConnectedBody(RigidBody2D* body);
  bool enableCollision() const { return m_EnableCollision; }
  void SetEnableCollision(bool enable);
  float breakForce() const { return m_BreakForce; }
  /// Infinity (the default) never breaks; negative values are logged and ignored.
  void SetBreakForce(float force);
  float breakTorque() const { return m_BreakTorque; }
  void SetBreakTorque(float torque);

  /// Force on the first body over a step of `timeStep` seconds (zero when not in the world).
  glm::vec2 GetReactionForce(float timeStep) const;
  float GetReactionTorque(float timeStep) const;
  /// The same at the world's fixed step.
  glm::vec2 reactionForce() const;
  float reactionTorque() const;
  /// In effect: present in Box2D, or parked (see Park).
  bool IsActive() const { return m_Joint != nullptr || m_Parked; }
  /// Both bodies are static to Box2D (frozen, static, or the world): the joint carries nothing
  /// the solver would see, so it leaves Box2D (where it would still cost every step) and comes
  /// back exactly as it was — same anchors, length and reference angle — when either body moves
  /// again. Its reaction reads zero meanwhile.
  bool IsParked() const { return m_Parked; }

  void OnEnable() override;
  void OnDisable() override;
  void OnValidate() override;
  void DescribeFields(FieldList& fields) override;

  // --- For the world -----------------------------------------------------------------------------
  /// Makes the Box2D joint when both bodies are in the world; true when it exists afterwards.
  bool TryCreate();
  void DestroyBox2DJoint();
  /// Box2D destroyed it with one of its bodies.
  void ForgetBox2DJoint() { m_Joint = nullptr; }
  void ForgetWorld();
  /// True once per step for a joint with a break limit: the world checks it then.
  bool TakeBreakCheck(std::uint64_t step);
  /// The reaction passed a limit: removed from Box2D, never made again.
  void Break();
  bool IsBroken() const { return m_Broken; }
  /// Springs and welds with a frequency work their stiffness out again from the current masses.
  virtual void RefreshStiffness() {}
  /// Parks or brings back the joint as its bodies' types say (see IsParked).
  void RefreshParking();
  b2Joint* box2dJoint() const { return m_Joint; }

 protected:
  /// Makes the Box2D joint: `connected` is body A (the world's ground when there is no
  /// connected body), `own` is body B.
  virtual b2Joint* Create(b2World& world, b2Body& connected, b2Body& own) = 0;
  /// A setting Box2D cannot change in place: the joint is made again.
  void Remake();
  /// Fills the common part of a Box2D joint definition.
  void FillDef(b2JointDef& def, b2Body& connected, b2Body& own) const;
  /// True while the joint comes back from parking: what was configured when it was first made
  /// (anchors, length, reference angle) is kept, not measured again.
  bool IsUnparking() const { return m_Unparking; }
  /// The first body's angle relative to the connected body's when the joint was first made
  /// (measured now, unless unparking).
  float ReferenceAngle(const b2Body& connected, const b2Body& own);
  std::string Describe() const;

 private:
  b2Body* ConnectedBox2DBody() const;

  Ref<RigidBody2D> m_ConnectedBody;
  bool m_EnableCollision = false;
  float m_BreakForce = std::numeric_limits<float>::infinity();
  float m_BreakTorque = std::numeric_limits<float>::infinity();

  template <class>
  friend class SlotList;
  std::uint32_t m_WorldSlot = 0xFFFFFFFFu;  // place in the world's list
  Physics2D* m_World = nullptr;
  b2Joint* m_Joint = nullptr;
  bool m_Broken = false;
  bool m_Misconfigured = false;
  bool m_Parked = false;
  bool m_Unparking = false;
  float m_ReferenceAngle = 0.0f;
  std::uint64_t m_BreakCheckedStep = 0;
};

/// A joint with an anchor on each body. m_Anchor is in the first body's space; m_ConnectedAnchor
/// in the connected body's space (world space without one). With m_AutoConfigureConnectedAnchor
/// (the default) the connected anchor is set whenever the joint is made: for joints whose
/// anchors meet (fixed, hinge, slider) to where the anchor is at that moment, so the joint
/// starts satisfied; for joints that keep anchors apart (spring, distance) to the connected
/// body's origin (or, with no connected body, to where the anchor is).
class AnchoredJoint2D : public Joint2D {
 public:
  glm::vec2 anchor() const { return m_Anchor; }
  void SetAnchor(glm::vec2 anchor);
  glm::vec2 connectedAnchor() const { return m_ConnectedAnchor; }
  /// Also turns automatic configuration off.
  void SetConnectedAnchor(glm::vec2 anchor);
  bool autoConfigureConnectedAnchor() const { return m_AutoConfigureConnectedAnchor; }
  void SetAutoConfigureConnectedAnchor(bool automatic);

  void DescribeFields(FieldList& fields) override;

 protected:
  /// Local anchors for Box2D (A on the connected body, B on the first), configuring the
  /// connected anchor first when automatic.
  void ResolveAnchors(const b2Body& connected, const b2Body& own, b2Vec2& localA, b2Vec2& localB);
  /// True for joints that pin the two anchors together.
  virtual bool AnchorsMeet() const { return true; }

  glm::vec2 m_Anchor{0.0f};
  glm::vec2 m_ConnectedAnchor{0.0f};
  bool m_AutoConfigureConnectedAnchor = true;
};

}  // namespace platform
