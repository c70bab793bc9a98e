/// @file Collider2D: the base of the 2D shapes that collide or trigger.
#pragma once

#include "platform/assets/AssetField.h"
#include "platform/physics/colliders/Bounds2D.h"
#include "platform/physics/colliders/PhysicsMaterial2D.h"
#include "platform/physics/colliders/ShapeFrame.h"
#include "platform/scene/Component.h"

#include <box2d/box2d.h>
#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Physics2D;
class RigidBody2D;

/// A shape attached to the nearest RigidBody2D on its object or above it, or, with none, to a
/// static body of its own. Its size follows the object's scale; the shape is made again when the
/// scale, its place under the body, or a shape setting changes (rewritten in place when it stays
/// the same kind of shape on the same moving body). A trigger reports overlaps
/// (OnTrigger*) instead of colliding; triggers are found by queries unless the world says not.
/// Triggers and colliders both follow the layer collision matrix.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return m_IsTrigger; }
  /// Switching kind ends the pairs of the old kind at once (their exit callbacks run).
  void SetTrigger(bool trigger);
  /// Shape centre in the object's space, before its scale.
  glm::vec2 offset() const { return m_Offset; }
  void SetOffset(glm::vec2 offset);
  /// Used for the mass of bodies with m_UseAutoMass, and for how an explicit mass is spread.
  float density() const { return m_Density; }
  void SetDensity(float density);
  const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return m_Material; }
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
  /// From the material, or 0.4 and 0 without one.
  float friction() const;
  float bounciness() const;

  /// The body its shapes are on; nullptr when it has its own static body.
  RigidBody2D* attachedRigidbody() const { return m_Attached; }
  /// World-space box around the shapes; empty (zero size at the object) when not in a world.
  Bounds2D bounds() const;
  bool OverlapPoint(glm::vec2 worldPoint) const;
  /// Touching `other` at the end of the last physics step.
  bool IsTouching(const Collider2D& other) const;
  /// The object's layer, as last seen by the physics step.
  int physicsLayer() const { return m_Layer; }
  const std::vector<b2Fixture*>& fixtures() const { return m_Fixtures; }
  /// Times its fixtures were made (tests and benchmarks): an in-place reshape makes none.
  std::uint32_t shapeBuildCount() const { return m_ShapeBuilds; }

  void OnEnable() override;
  void OnDisable() override;
  void OnValidate() override;
  void DescribeFields(FieldList& fields) override;

  // --- For the world and bodies ---------------------------------------------------------------
  bool IsInWorld() const { return m_World != nullptr; }
  /// Counts its joins to a world: a record taken before it left and came back is stale.
  std::uint32_t joinCount() const { return m_JoinCount; }
  void JoinWorld(Physics2D& world);
  void LeaveWorld();
  void ForgetWorld();
  /// Destroys the shapes and makes them again on the body (or static host) found now.
  void Rebuild();
  /// Destroys the shapes without making new ones: the collider is about to leave.
  void DropShapes();
  /// The nearest enabled body on this object or above.
  RigidBody2D* FindBody() const;
  /// Before the step: follow the layer, the scale and the pose under the body.
  void SyncFromScene();
  /// On its body's own object: the body watches the shared transform and calls SyncShape.
  bool IsSyncedByBody() const;
  /// Reshapes when the scale or the pose under the body changed.
  void SyncShape();
  /// Makes the shapes match the settings and the frame now: in place when it can
  /// (ReshapeInPlace), otherwise by a full Rebuild.
  void Reshape();
  /// Filters its contacts again when its object's layer changed.
  void SyncLayer();
  /// Its fixture was destroyed along with a body (Box2D's destruction notice).
  void ForgetFixture(b2Fixture* fixture);

 protected:
  /// Appends the shapes, in the body's space, for the collider's place and scale `frame`.
  virtual void BuildShapes(const ShapeFrame& frame, ShapeList& out) const = 0;
  /// Subclasses call this when a shape setting changed.
  void ShapeChanged();
  /// A short name for log lines: "CircleCollider2D on 'Node'".
  std::string Describe() const;

  bool m_IsTrigger = false;
  glm::vec2 m_Offset{0.0f};
  float m_Density = 1.0f;
  std::shared_ptr<PhysicsMaterial2D> m_Material;

 private:
  ShapeFrame ComputeFrame(const RigidBody2D* body) const;
  /// Rewrites the existing fixtures' geometry when the collider stays on the same non-static
  /// body with the same kinds and number of shapes; false (nothing changed) otherwise.
  bool ReshapeInPlace();
  /// Removes the fixtures (and an own host). A collider leaving a static host drops every cached
  /// frozen pair unless told not to: Rebuild says which of its own pairs to find again instead.
  void DestroyShapes(bool invalidateFrozenPairs = true);
  void CreateShapes(b2Body& host, const ShapeFrame& frame);
  b2Body* CreateOwnHost();
  void ApplyMaterial();

  template <class>
  friend class SlotList;
  std::uint32_t m_WorldSlot = 0xFFFFFFFFu;  // place in the world's list
  Physics2D* m_World = nullptr;
  RigidBody2D* m_Attached = nullptr;
  b2Body* m_Host = nullptr;
  bool m_OwnsHost = false;
  std::vector<b2Fixture*> m_Fixtures;
  ShapeFrame m_Frame;
  std::uint32_t m_SyncedVersion = 0;
  std::uint32_t m_JoinCount = 0;
  std::uint32_t m_ShapeBuilds = 0;
  int m_Layer = 0;
};

}  // namespace platform
