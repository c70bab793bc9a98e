/// @file SpringJointLink: the spring, its break limits and its two looks.
#include "structure/links/SpringJointLink.h"

#include "core/abtests/ABTestManager.h"
#include "platform/assets/AssetField.h"
#include "platform/math/Mathf.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/physics/joints/SpringJoint2D.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/effects/Effects.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

// Joins two balls with a spring, watches the load it carries and breaks the link when that load is
// due to break it. Define makes the capsule and the spring; RefreshPhysics then moves the capsule,
// picks the limit for the present direction of stress and tears the link down. The drawing methods
// use the same spring for the stress colour. m_Joint ties these together and may be null, so its
// users test it first.
REGISTER_COMPONENT(SpringJointLink);

void SpringJointLink::DescribeFields(platform::FieldList& fields) {
  Link::DescribeFields(fields);
  fields.Add("m_Freq", m_Freq);
  fields.Add("m_Damp", m_Damp);
  fields.Add("m_FixedDistance", m_FixedDistance);
  fields.Add("m_StretchBreakForce", m_StretchBreakForce);
  fields.Add("m_SquishBreakForce", m_SquishBreakForce);
  fields.Add("m_BreakDelay", m_BreakDelay);
  fields.Add("m_PhysMat", m_PhysMat);
  fields.Add("m_3DMesh", m_3DMesh);
  fields.Add("m_3DFrozenMat", m_3DFrozenMat);
  fields.Add("m_3DMeshRenderer", m_3DMeshRenderer);
  fields.Add("m_BreakParticlePrefab", m_BreakParticlePrefab);
  fields.Add("m_DebugBreakForce", m_DebugBreakForce);
}

void SpringJointLink::Define(platform::CircleCollider2D& firstBall,
                             platform::CircleCollider2D& secondBall, Link* primaryLink) {
  Link::Define(firstBall, secondBall, primaryLink);
  DefineCapsule(firstBall, secondBall, m_PhysMat);
  // When no spring is returned, m_Joint stays unset and RefreshPhysics stops after placing the
  // capsule.
  if (platform::SpringJoint2D* spring = AddJointToSecondBall<platform::SpringJoint2D>(m_Damp)) {
    spring->SetFrequency(m_Freq);
    if (m_FixedDistance > 0.0f) spring->SetDistance(m_FixedDistance);  // no automatic length
    m_Joint = spring;
  }
  RefreshVisuals();
}

void SpringJointLink::RefreshPhysics() {
  // Placed before the early return, so frozen, springless and limitless links still get their
  // capsule moved.
  PlaceCapsule();
  const platform::SpringJoint2D* spring = m_Joint.Get();
  glm::vec2 reaction;
  // The order matters: ReadLoad dereferences the spring, so the null test must stand before it.
  if (m_Frozen || spring == nullptr || !HasLimit() || !ReadLoad(*spring, reaction)) return;
  // A stress direction of exactly 0 takes the stretch limit.
  const float limit = m_StressDir > 0 ? m_SquishBreakForce : m_StretchBreakForce;
  const BallManager* manager = BallManager::Instance();
  const float gravity = manager != nullptr ? manager->BallsGravityScale() : 1.0f;
  // Squaring the gravity factor too keeps the scaling linear in force: a limit of 10 at gravity
  // 0.5 gives 100 * 0.25 = 25, which is a load of 5.
  m_SqrBreakForce = limit * limit * gravity * gravity;
  if (BreakDue(reaction, m_BreakDelay, m_DebugBreakForce)) {
    // The effect reads the node positions and this transform, so it is spawned before the link is
    // torn down.
    PlayBreakEffect();
    DestroyLink();
  }
}

void SpringJointLink::PlayBreakEffect() {
  glm::vec3 first;
  glm::vec3 second;
  if (!m_BreakParticlePrefab || !NodePositions(first, second)) return;
  // Faces across the link, its up along the view axis.
  const glm::vec3 forward(0.0f, 0.0f, 1.0f);
  // The cross product with the view axis is at right angles to the link: an offset of (2, 0, 0)
  // gives (0, -2, 0) before LinkUnit.
  const glm::vec3 across = LinkUnit(glm::cross(first - second, forward));
  // Nodes at the same planar spot leave no direction to look along, so the identity rotation is
  // used.
  const glm::quat rotation = glm::length(across) > 0.0f ? glm::quatLookAtLH(across, forward)
                                                        : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  StructureEffects::Spawn(m_BreakParticlePrefab, transform().position(), rotation);
}

float SpringJointLink::Stress() const {
  return StressOf(m_Joint.Get());
}

void SpringJointLink::RefreshVisuals() {
  // Only the primary link draws; otherwise both links of a pair would show on top of each other.
  if (!m_IsPrimary) {
    HideMesh();
    if (platform::LineRenderer* line = m_LineRenderer.Get()) line->SetEnabled(false);
    return;
  }
  glm::vec3 first;
  glm::vec3 second;
  const bool nodes = NodePositions(first, second);
  // If one of the three is lacking, the link falls back to the line below and the mesh is hidden.
  if (ABTestManager::s_3DMode() && m_3DMesh && nodes) {
    Show3DMesh(first, second);
    SetLinesEnabled(false, false);
    return;
  }
  HideMesh();
  Link::RefreshVisuals();
  // The stress colour goes on after the base refresh, and the selected skin is put back last so
  // that it has the final word.
  if (HasLimit() && m_Joint) SetLineColor(StressColor(m_Joint.Get()));
  ReapplySelectedSkin();
}

void SpringJointLink::Show3DMesh(glm::vec3 first, glm::vec3 second) {
  platform::Transform& mesh = *m_3DMesh;
  mesh.gameObject().SetActive(true);
  // With nodes at (0, 0) and (3, 4) the mesh sits at (1.5, 2), turns by 53.13 - 90 = -36.87
  // degrees and gets a height of 5.
  mesh.SetPosition((first + second) * 0.5f);
  const glm::vec3 along = second - first;
  // The mesh's up axis runs from the first node to the second; its height is their distance.
  mesh.SetRotationZ(std::atan2(along.y, along.x) * platform::Mathf::Rad2Deg - 90.0f);
  const glm::vec3 scale = mesh.localScale();
  mesh.SetLocalScale({scale.x, glm::length(glm::vec2(along)), scale.z});
  if (HasLimit() && m_Joint) {
    if (platform::MeshRenderer* renderer = m_3DMeshRenderer.Get()) {
      renderer->m_Color = StressColor(m_Joint.Get());
    }
  }
}

void SpringJointLink::HideMesh() {
  if (platform::Transform* mesh = m_3DMesh.Get()) mesh->gameObject().SetActive(false);
}

void SpringJointLink::FreezeLink() {
  Link::FreezeLink();
  // The spring is switched off but kept, so m_Joint stays set and IsLinkDestroyed still sees a
  // joint on a frozen link.
  if (platform::SpringJoint2D* spring = m_Joint.Get()) spring->SetEnabled(false);
  platform::MeshRenderer* renderer = m_3DMeshRenderer.Get();
  if (m_3DMesh && renderer != nullptr && m_3DFrozenMat) renderer->SetSharedMaterial(m_3DFrozenMat);
}

bool SpringJointLink::IsLinkDestroyed() const {
  return IsLinkDestroyedWith(static_cast<bool>(m_Joint));
}

void SpringJointLink::DestroyLink() {
  // The spring is a component of its own, so it is destroyed here in addition to what the base
  // class takes down.
  if (platform::SpringJoint2D* spring = m_Joint.Get()) platform::Destroy(*spring);
  Link::DestroyLink();
}
