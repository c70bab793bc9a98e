/// @file FixedJointLink: the rigid link's welds, its timed and hit breaks and its stress colour.
#include "structure/links/FixedJointLink.h"

#include "structure/paths/PathNode.h"
#include "platform/assets/AssetField.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/physics/contacts/Collision2D.h"
#include "platform/physics/joints/FixedJoint2D.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/nodes/Ball.h"

#include <glm/geometric.hpp>

REGISTER_COMPONENT(FixedJointLink);

void FixedJointLink::DescribeFields(platform::FieldList& fields) {
  Link::DescribeFields(fields);
  fields.Add("m_Damp", m_Damp);
  fields.Add("m_HitBreakForce", m_HitBreakForce);
  fields.Add("m_JointBreakForce", m_JointBreakForce);
  fields.Add("m_PhysMat", m_PhysMat);
  fields.Add("m_BreakDelay", m_BreakDelay);
  fields.Add("m_DebugBreakForce", m_DebugBreakForce);
}

void FixedJointLink::Define(platform::CircleCollider2D& firstBall,
                            platform::CircleCollider2D& secondBall, Link* primaryLink) {
  Link::Define(firstBall, secondBall, primaryLink);
  DefineCapsule(firstBall, secondBall, m_PhysMat);

  Ball* first = m_FirstBall.Get();
  Ball* second = m_SecondBall.Get();
  if (m_IsPrimary && first != nullptr && second != nullptr) {
    m_JointedNodes.push_back(&first->transform());
    m_JointedSet.insert(first->transform().Handle().Packed());
    AttachFirstBallToAllNodes(second->m_PathfindingData);
    // Made after the support welds: the solver works the newest joint of a body first, and of
    // two welds on one pair of bodies the first worked carries the whole load. So the main weld
    // carries it (and shows it, and breaks under it) while the support weld to the same node
    // idles until it has broken.
    //
    // The engine's own break force equals the timed limit, so an overload breaks the weld at
    // once; the timer decides only a load sitting exactly at the limit.
    platform::FixedJoint2D* joint = AddJointToSecondBall<platform::FixedJoint2D>(m_Damp);
    if (joint != nullptr && m_JointBreakForce > 0.0f) joint->SetBreakForce(m_JointBreakForce);
    m_MainJoint = joint;
  }
  if (platform::LineRenderer* glow = m_LightingLineRenderer.Get()) glow->SetEnabled(false);
  RefreshVisuals();
}

// The walk of the support welds, depth first and in neighbour order: weld the node; stop at a
// node with fewer than two connections; otherwise go on to each neighbour not welded yet. It
// starts at the second node, which therefore gets a support weld besides the main one, and it
// never passes the first node, welded from the start. An explicit stack keeps a tall tower's
// walk off the call stack.
void FixedJointLink::AttachFirstBallToAllNodes(const platform::Ref<PathNode>& node) {
  struct Visit {
    platform::Ref<PathNode> node;
    std::size_t next;
  };
  PathNode* start = node.Get();
  if (start == nullptr) return;
  std::vector<Visit> pending;
  WeldTo(*start);
  if (start->m_ConnectedNodes.size() >= 2) pending.push_back({node, 0});
  while (!pending.empty()) {
    Visit& top = pending.back();
    const PathNode* current = top.node.Get();
    if (current == nullptr || top.next >= current->m_ConnectedNodes.size()) {
      pending.pop_back();
      continue;
    }
    const platform::Ref<PathNode> neighbour = current->m_ConnectedNodes[top.next++];
    PathNode* alive = neighbour.Get();  // a dead neighbour (not cleaned yet) is passed over
    if (alive == nullptr || IsJointed(*alive)) continue;
    WeldTo(*alive);
    if (alive->m_ConnectedNodes.size() >= 2) pending.push_back({neighbour, 0});
  }
}

void FixedJointLink::WeldTo(PathNode& node) {
  Ball* first = m_FirstBall.Get();
  platform::RigidBody2D* body = node.GetComponent<platform::RigidBody2D>();
  // A vertex without a body has nothing to weld to (an empty connection would pin the node to
  // the world); it still counts as visited.
  if (first != nullptr && body != nullptr) {
    auto* joint = first->gameObject().AddComponent<platform::FixedJoint2D>();
    joint->SetConnectedBody(body);
    m_SupportJoints.push_back(joint);
  }
  m_JointedNodes.push_back(&node.transform());
  m_JointedSet.insert(node.transform().Handle().Packed());
}

bool FixedJointLink::IsJointed(const PathNode& node) const {
  return m_JointedSet.contains(node.transform().Handle().Packed());
}

void FixedJointLink::RefreshPhysics() {
  PlaceCapsule();
  const platform::FixedJoint2D* joint = m_MainJoint.Get();
  glm::vec2 reaction;
  if (joint == nullptr || m_JointBreakForce <= 0.0f || !ReadLoad(*joint, reaction)) return;
  m_SqrBreakForce = m_JointBreakForce * m_JointBreakForce;
  if (BreakDue(reaction, m_BreakDelay, m_DebugBreakForce)) DestroyLink();
}

float FixedJointLink::Stress() const {
  return StressOf(m_MainJoint.Get());
}

void FixedJointLink::RefreshVisuals() {
  if (!m_IsPrimary) {
    if (platform::LineRenderer* line = m_LineRenderer.Get()) line->SetEnabled(false);
    return;
  }
  Link::RefreshVisuals();
  const platform::FixedJoint2D* joint = m_MainJoint.Get();
  if (m_JointBreakForce > 0.0f && joint != nullptr) SetLineColor(StressColor(joint));
}

void FixedJointLink::OnCollisionEnter2D(const platform::Collision2D& collision) {
  const glm::vec2 speed = collision.relativeVelocity();
  if (m_HitBreakForce > 0.0f && glm::dot(speed, speed) > m_HitBreakForce * m_HitBreakForce) {
    DestroyLink();
  }
}

bool FixedJointLink::IsLinkDestroyed() const {
  return IsLinkDestroyedWith(static_cast<bool>(m_MainJoint));
}

void FixedJointLink::DestroyLink() {
  // Only the main weld goes: the support welds keep the nodes together, the object and its line
  // stay, and workers can no longer walk this way.
  PartPathEdges();
  if (platform::FixedJoint2D* joint = m_MainJoint.Get()) platform::Destroy(*joint);
  // A line to a node that is gone would point at nothing.
  if (!m_FirstBall || !m_SecondBall) SetLinesEnabled(false, false);
}
