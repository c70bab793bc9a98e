/// @file SpringJointLink: a springy link that breaks under a lasting stretch or squeeze.
#pragma once

#include "core/config/TemplateAsset.h"
#include "platform/physics/colliders/PhysicsMaterial2D.h"
#include "structure/links/JointLink.h"

#include <memory>

namespace platform {
class MeshRenderer;
class SpringJoint2D;
}  // namespace platform

/// A spring between the two nodes (on the primary). It breaks when the spring carries its limit
/// or more for m_BreakDelay seconds: the squish limit while it pushes the nodes apart, the
/// stretch limit while it pulls them together, both scaled by the nodes' gravity factor, so a
/// lighter world makes weaker links. A limit of 0 on one side breaks under any load on that
/// side; both 0 never break. Drawn as a line, or as a 3D mesh when the A/B 3D look is on.
class SpringJointLink : public JointLink {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  void Define(platform::CircleCollider2D& firstBall, platform::CircleCollider2D& secondBall,
              Link* primaryLink) override;
  void RefreshVisuals() override;
  void RefreshPhysics() override;
  bool IsLinkDestroyed() const override;
  void DestroyLink() override;
  void FreezeLink() override;

  platform::SpringJoint2D* Joint() const { return m_Joint.Get(); }
  /// The spring's squared load over the current squared limit, 0..1.
  float Stress() const;

  // --- Authored ----------------------------------------------------------------------------------
  /// Spring frequency (Hz) and damping ratio.
  float m_Freq = 0.0f;
  float m_Damp = 0.0f;
  /// Units; 0 lets the engine measure the rest length when the spring is made.
  float m_FixedDistance = 0.0f;
  float m_StretchBreakForce = 0.0f;
  float m_SquishBreakForce = 0.0f;
  /// Seconds the load must last to break the link.
  float m_BreakDelay = 0.0f;
  std::shared_ptr<platform::PhysicsMaterial2D> m_PhysMat;
  /// The spring drawn in 3D (used only with the A/B 3D look).
  platform::Ref<platform::Transform> m_3DMesh;
  std::shared_ptr<platform::Material> m_3DFrozenMat;
  platform::Ref<platform::MeshRenderer> m_3DMeshRenderer;
  /// Played where the link breaks.
  TemplateAsset m_BreakParticlePrefab;
  bool m_DebugBreakForce = false;

  // --- Run time (the capsule and the load are JointLink's) ---------------------------------------
  platform::Ref<platform::SpringJoint2D> m_Joint;

 private:
  bool HasLimit() const { return m_StretchBreakForce > 0.0f || m_SquishBreakForce > 0.0f; }
  void HideMesh();
  void Show3DMesh(glm::vec3 first, glm::vec3 second);
  void PlayBreakEffect();
};
