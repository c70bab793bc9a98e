/// @file RopeLink: building, drawing and breaking the segment chain.
#include "structure/links/RopeLink.h"

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/physics/joints/DistanceJoint2D.h"
#include "platform/physics/joints/SpringJoint2D.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/nodes/Ball.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>

// Builds a rope from small sprung bodies and treats it as one link. On a primary, Define moves the
// object to the world origin, measures the span, chains the segments from the first ball to the
// second and adds a maximum-distance joint; a secondary drops its lines and follows its primary.
// m_Joints drives both drawing and the break test: RefreshVisuals reads the body behind each
// spring, and IsLinkDestroyed reports true once one spring is gone. The inherited FixedUpdate then
// calls DestroyLink, which also clears the parts attached to the balls.
REGISTER_COMPONENT(RopeLink);

void RopeLink::DescribeFields(platform::FieldList& fields) {
  Link::DescribeFields(fields);
  fields.Add("m_JointsParams", m_JointsParams);
}

RopeLink::Span RopeLink::MeasureSpan(glm::vec3 first, glm::vec3 second, float radius,
                                     float segmentSize) {
  Span span;
  const glm::vec3 along = LinkUnit(second - first);
  // Both ends are taken off in one go from the first side. Example: balls 5 apart, radius 0.5,
  // segment size 0.5 give 5 - (0.5 + 0.25) * 2 = 3.5, which needs 7 segments.
  span.freeSpan = glm::distance(first + along * (radius + segmentSize * 0.5f) * 2.0f, second);
  // Written as a negated comparison so that NaN is refused too, before the division; the span
  // keeps its 0 segments.
  if (!(segmentSize > 0.0f) || !std::isfinite(segmentSize)) return span;
  const float count = std::ceil(span.freeSpan / segmentSize);
  // Capped while still a float, because converting a value too large for int is undefined. The
  // result c_MaxSegments + 1 lies just outside the range Define accepts.
  span.segments =
      count > static_cast<float>(c_MaxSegments) ? c_MaxSegments + 1 : static_cast<int>(count);
  return span;
}

void RopeLink::Define(platform::CircleCollider2D& firstBall, platform::CircleCollider2D& secondBall,
                      Link* primaryLink) {
  Link::Define(firstBall, secondBall, primaryLink);
  if (primaryLink != nullptr) {
    // The primary draws the rope.
    if (platform::LineRenderer* line = m_LineRenderer.Get()) platform::Destroy(*line);
    if (platform::LineRenderer* glow = m_LightingLineRenderer.Get()) platform::Destroy(*glow);
    return;
  }
  Ball* first = m_FirstBall.Get();
  Ball* second = m_SecondBall.Get();
  if (first == nullptr || second == nullptr) return;

  // The rope lives in the world: its segments must not move with the node.
  platform::Transform& own = transform();
  own.SetParent(nullptr, true);
  // With an identity pose, local and world coordinates agree for the segments parented to this
  // object. The empty RefreshPhysics override keeps the base class from moving it to the midpoint.
  own.SetPosition(glm::vec3(0.0f));
  own.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  own.SetLocalScale(glm::vec3(1.0f));
  m_JointSize = LineWidth();

  const glm::vec3 a = first->transform().position();
  const glm::vec3 b = second->transform().position();
  const glm::vec3 along = LinkUnit(b - a);
  const float radius = firstBall.radius();
  const float size = m_JointSize;
  const Span span = MeasureSpan(a, b, radius, size);
  const bool chained = span.segments >= 1 && span.segments <= c_MaxSegments;
  if (chained) {
    // The segments are centred on the midpoint, one segment size apart.
    const float count = static_cast<float>(span.segments);
    // Example: balls at x = 0 and x = 5 with 7 segments of 0.5 start at 2.5 - (1.75 - 0.25) = 1,
    // and the last sits at 4.
    const glm::vec3 start = (a + b) * 0.5f - along * (size * count * 0.5f - size * 0.5f);
    platform::RigidBody2D* previous = first->RB();
    for (int k = 0; k < span.segments && previous != nullptr; ++k) {
      previous = CreateJoint(start + along * (size * static_cast<float>(k)), along, *previous);
    }
    // The closing spring sits on the second ball's own object, so a complete chain holds one
    // spring more than it has segments.
    if (previous != nullptr && second->RB() != nullptr) AddJoint(*second->RB(), *previous);
  } else {
    // Also reached when the balls are so close that no segment is needed, not just for a bad
    // segment size.
    platform::Log::Error(
        "RopeLink on '{}': a segment size of {} gives {} segments over a span of {}; the rope "
        "is made without segments, held by its maximum length only",
        first->gameObject().GetName(), size, span.segments, span.freeSpan);
  }
  // At most the free span plus a node radius and a whole segment at each end.
  AddDistanceJoint(*first, *second, span.freeSpan + (radius + (size > 0.0f ? size : 0.0f)) * 2.0f);

  // Without segments the line runs straight from node to node.
  m_LinePoints.assign(chained ? m_Joints.size() + 1 : 2, glm::vec3(0.0f));
  for (platform::LineRenderer* line : {m_LineRenderer.Get(), m_LightingLineRenderer.Get()}) {
    if (line != nullptr) line->SetPositionCount(static_cast<int>(m_LinePoints.size()));
  }
  RefreshVisuals();
}

platform::RigidBody2D* RopeLink::CreateJoint(glm::vec3 position, glm::vec3 axis,
                                             platform::RigidBody2D& previous) {
  platform::SceneObject* segment = platform::SceneManager::CreateObject(
      "Joint_" + std::to_string(m_Joints.size()), &transform());
  segment->SetLayer(gameObject().GetLayer());
  segment->transform().SetPosition({position.x, position.y, 0.0f});
  // The angle is measured from the x axis but the segment's up axis must follow the rope, hence
  // the quarter turn back. An axis of (1, 0) gives -90 degrees, which points up along +x.
  segment->transform().SetRotationZ(std::atan2(axis.y, axis.x) * platform::Mathf::Rad2Deg - 90.0f);
  platform::RigidBody2D* body = AddRB(*segment);
  AddJoint(*body, previous);
  auto* circle = segment->AddComponent<platform::CircleCollider2D>();
  // A tenth larger than half a segment, so neighbours overlap and leave no gap: at size 0.5 the
  // radius is 0.275, and two of them cover 0.55 over a spacing of 0.5.
  circle->SetRadius(m_JointSize * 0.5f * 1.1f);
  circle->SetSharedMaterial(m_JointsParams.m_PhysicsMat);
  return body;
}

platform::RigidBody2D* RopeLink::AddRB(platform::SceneObject& segment) {
  auto* body = segment.AddComponent<platform::RigidBody2D>();
  body->SetMass(m_JointsParams.m_Mass);
  body->SetDrag(m_JointsParams.m_LinearDrag);
  body->SetAngularDrag(m_JointsParams.m_AngularDrag);
  body->SetGravityScale(m_JointsParams.m_GravityScale);
  // Holds segment bodies only, never a ball's, because DestroyLink destroys the whole object
  // behind each entry.
  m_RBs.push_back(body);
  return body;
}

void RopeLink::AddJoint(platform::RigidBody2D& body, platform::RigidBody2D& previous) {
  auto* spring = body.gameObject().AddComponent<platform::SpringJoint2D>();
  spring->SetConnectedBody(&previous);
  spring->SetEnableCollision(m_JointsParams.m_EnableCollision);
  spring->SetFrequency(m_JointsParams.m_Frequency);
  spring->SetDampingRatio(m_JointsParams.m_Damping);
  // Zero or a negative value means no limit is set here, and the spring keeps its own default.
  if (m_JointsParams.m_BreakForce > 0.0f) spring->SetBreakForce(m_JointsParams.m_BreakForce);
  if (m_JointsParams.m_BreakTorque > 0.0f) spring->SetBreakTorque(m_JointsParams.m_BreakTorque);
  // Zero anchors on both sides join the bodies centre to centre.
  spring->SetAnchor({0.0f, 0.0f});
  spring->SetConnectedAnchor({0.0f, 0.0f});  // no automatic connected anchor
  m_Joints.push_back(spring);
}

void RopeLink::AddDistanceJoint(Ball& first, Ball& second, float length) {
  // Lives on the first ball rather than on the rope object, so m_DistanceJoint is kept to remove
  // it later.
  auto* rope = first.gameObject().AddComponent<platform::DistanceJoint2D>();
  rope->SetConnectedBody(second.RB());
  rope->SetAnchor({0.0f, 0.0f});
  rope->SetConnectedAnchor({0.0f, 0.0f});
  // Acts only as an upper bound: the balls may come closer and let the rope go slack.
  rope->SetMaxDistanceOnly(true);
  rope->SetDistance(length);  // no automatic length
  m_DistanceJoint = rope;
}

void RopeLink::RefreshVisuals() {
  const Ball* first = m_FirstBall.Get();
  const Ball* second = m_SecondBall.Get();
  // m_LinePoints stays empty on a secondary and until Define has sized it, so early calls end
  // here.
  if (m_LinePoints.size() < 2 || first == nullptr || second == nullptr) return;
  m_LinePoints.front() = first->transform().position();
  m_LinePoints.back() = second->transform().position();
  // Point k is the body carrying spring k - 1: the segments, then the second node.
  const std::size_t inner = std::min(m_Joints.size(), m_LinePoints.size() - 1);
  for (std::size_t k = 1; k <= inner; ++k) {
    const platform::SpringJoint2D* spring = m_Joints[k - 1].Get();
    const platform::RigidBody2D* body = spring != nullptr ? spring->attachedRigidbody() : nullptr;
    // A point whose spring or body is missing keeps its last position.
    if (body != nullptr) m_LinePoints[k] = glm::vec3(body->position(), 0.0f);
  }
  for (platform::LineRenderer* line : {m_LineRenderer.Get(), m_LightingLineRenderer.Get()}) {
    if (line != nullptr) line->SetPositions(m_LinePoints);
  }
}

bool RopeLink::IsLinkDestroyed() const {
  if (Link::IsLinkDestroyed()) return true;
  // The record on the older node ends with its primary.
  if (!m_IsPrimary) return !m_PrimaryLink;
  // A rope made without segments has an empty list and passes as intact, held by its distance
  // joint.
  for (const platform::Ref<platform::SpringJoint2D>& spring : m_Joints) {
    if (!spring) return true;
  }
  return false;
}

void RopeLink::DestroyLink() {
  if (!m_IsPrimary) {
    // A secondary takes its primary down first, then itself. The other way round the primary does
    // not touch the secondary, which finds m_PrimaryLink empty at a later physics step and goes
    // then.
    if (Link* primary = m_PrimaryLink.Get()) primary->DestroyLink();
    Link::DestroyLink();
    return;
  }
  // This joint and the closing spring belong to the balls' objects, which can outlive the rope, so
  // destroying the rope object alone would leave the balls tied.
  if (platform::DistanceJoint2D* rope = m_DistanceJoint.Get()) platform::Destroy(*rope);
  for (const platform::Ref<platform::SpringJoint2D>& spring : m_Joints) {
    if (platform::SpringJoint2D* alive = spring.Get()) platform::Destroy(*alive);
  }
  for (const platform::Ref<platform::RigidBody2D>& body : m_RBs) {
    if (platform::RigidBody2D* alive = body.Get()) platform::Destroy(alive->gameObject());
  }
  Link::DestroyLink();
}
