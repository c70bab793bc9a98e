/// @file Collider2D: joining the world, building shapes on the right body, following the scene.
#include "platform/physics/colliders/Collider2D.h"

#include "platform/log/Log.h"
#include "platform/physics/Box2DLinks.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float c_DefaultFriction = 0.4f;

/// The shapes being built, kept between builds: a link's capsule is rebuilt at every step it
/// moves, and its vectors keep their capacity instead of going back to the heap each time.
/// Physics runs on one thread and a build never starts another.
ShapeList& ShapeScratch() {
  static ShapeList s_Shapes;
  s_Shapes.circles.clear();
  s_Shapes.polygons.clear();
  s_Shapes.edges.clear();
  return s_Shapes;
}

bool IsFinite(const ShapeFrame& frame) {
  return std::isfinite(frame.position.x) && std::isfinite(frame.position.y) &&
         std::isfinite(frame.angle) && std::isfinite(frame.scale.x) && std::isfinite(frame.scale.y);
}

/// The object's pose for a static host, or the origin (logged) when it is not finite.
b2Transform HostPose(const Transform& transform, const std::string& who) {
  const glm::vec3 position = transform.position();
  const float angle = transform.rotationZ() * c_DegToRad;
  b2Transform pose;
  if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(angle)) {
    Log::Error("{}: its transform is not finite; its shape stays at the origin", who);
    pose.SetIdentity();
    return pose;
  }
  pose.Set({position.x, position.y}, angle);
  return pose;
}

}  // namespace

Collider2D::~Collider2D() = default;

void Collider2D::DescribeFields(FieldList& fields) {
  fields.Add("m_IsTrigger", m_IsTrigger);
  fields.Add("m_Offset", m_Offset);
  fields.Add("m_Density", m_Density);
  fields.Add("m_Material", m_Material);
}

std::string Collider2D::Describe() const {
  const std::string type = ComponentRegistry::NameOf(*this);
  return fmt::format("{} on '{}'", type.empty() ? "Collider2D" : type, gameObject().GetName());
}

// --- Life in the world ------------------------------------------------------------------------

void Collider2D::OnEnable() {
  Physics2D* world = Physics2D::Active();
  if (world == nullptr) {
    Log::Error("{}: no physics world exists; the collider does nothing", Describe());
    return;
  }
  world->AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (m_World != nullptr) m_World->RemoveCollider(*this);
}

void Collider2D::OnValidate() {
  if (!(m_Density >= 0.0f) || !std::isfinite(m_Density)) {
    Log::Error("{}: m_Density must be 0 or more; using 1", Describe());
    m_Density = 1.0f;
  }
  if (m_World != nullptr) {
    m_World->ExitPairsOf(*this);  // the trigger flag may have changed
    Rebuild();
  }
}

void Collider2D::JoinWorld(Physics2D& world) {
  m_World = &world;
  ++m_JoinCount;
  m_Layer = gameObject().GetLayer();
  Rebuild();
}

void Collider2D::LeaveWorld() {
  RigidBody2D* body = m_Attached;
  DestroyShapes();
  m_Attached = nullptr;
  if (body != nullptr) {
    body->DetachCollider(*this);
    body->ApplyMass();
  }
  m_World = nullptr;
}

void Collider2D::DropShapes() {
  DestroyShapes();
  m_Attached = nullptr;
}

void Collider2D::ForgetWorld() {
  m_Fixtures.clear();
  m_Host = nullptr;
  m_OwnsHost = false;
  m_Attached = nullptr;
  m_World = nullptr;
}

RigidBody2D* Collider2D::FindBody() const {
  // By index: a reshape asks at every step, and GetComponents would fill a vector each time.
  for (const SceneObject* object = &gameObject(); object != nullptr; object = object->GetParent()) {
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
      auto* body = dynamic_cast<RigidBody2D*>(&object->GetComponentAt(i));
      if (body != nullptr && body->box2dBody() != nullptr) return body;
    }
  }
  return nullptr;
}

ShapeFrame Collider2D::ComputeFrame(const RigidBody2D* body) const {
  ShapeFrame frame;
  const glm::vec3 scale = transform().lossyScale();
  frame.scale = {scale.x, scale.y};
  if (body == nullptr || &body->gameObject() == &gameObject()) return frame;
  // The pose under the body, from the two transforms (rotation and position only: Box2D
  // bodies carry no scale).
  const Transform& bodyTransform = body->transform();
  const glm::vec3 offset = transform().position() - bodyTransform.position();
  const float bodyAngle = bodyTransform.rotationZ() * c_DegToRad;
  const float c = std::cos(-bodyAngle);
  const float s = std::sin(-bodyAngle);
  frame.position = {c * offset.x - s * offset.y, s * offset.x + c * offset.y};
  frame.angle = transform().rotationZ() * c_DegToRad - bodyAngle;
  return frame;
}

void Collider2D::Rebuild() {
  if (m_World == nullptr) return;
  RigidBody2D* previous = m_Attached;
  const bool wasStatic = m_Host != nullptr && m_Host->GetType() == b2_staticBody;
  DestroyShapes(false);
  RigidBody2D* body = FindBody();
  b2Body* host = body != nullptr ? body->box2dBody() : CreateOwnHost();
  m_Host = host;
  m_Frame = ComputeFrame(body);
  if (IsFinite(m_Frame)) {
    CreateShapes(*host, m_Frame);
  } else {
    Log::Error("{}: its place or scale is not finite; it has no shape", Describe());
  }
  if (previous != body && previous != nullptr) {
    previous->DetachCollider(*this);
    previous->ApplyMass();
  }
  m_Attached = body;
  if (body != nullptr) {
    body->AttachCollider(*this);
    body->ApplyMass();
  }
  m_SyncedVersion = transform().worldVersion();
  // Only this collider's frozen pairs can have changed.
  if (wasStatic || host->GetType() == b2_staticBody) m_World->InvalidateFrozenPairsOf(*this);
  m_World->MarkLayoutChanged();
}

b2Body* Collider2D::CreateOwnHost() {
  const b2Transform pose = HostPose(transform(), Describe());
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = pose.p;
  def.angle = pose.q.GetAngle();
  m_OwnsHost = true;
  return m_World->box2d().CreateBody(&def);
}

void Collider2D::DestroyShapes(bool invalidateFrozenPairs) {
  if (m_Host != nullptr) {
    if (invalidateFrozenPairs && m_Host->GetType() == b2_staticBody)
      m_World->InvalidateFrozenPairs();
    for (b2Fixture* fixture : m_Fixtures) m_Host->DestroyFixture(fixture);
    if (m_OwnsHost) m_World->box2d().DestroyBody(m_Host);
  }
  m_Fixtures.clear();
  m_Host = nullptr;
  m_OwnsHost = false;
}

void Collider2D::CreateShapes(b2Body& host, const ShapeFrame& frame) {
  ++m_ShapeBuilds;
  ShapeList& shapes = ShapeScratch();
  BuildShapes(frame, shapes);
  b2FixtureDef def;
  def.friction = friction();
  def.restitution = bounciness();
  def.density = m_IsTrigger ? 0.0f : m_Density;  // triggers add no mass
  def.isSensor = m_IsTrigger;
  def.userData.pointer = LinkOf(this);
  def.filter = FixtureFilter(m_Layer, Id());
  auto add = [&](const b2Shape& shape) {
    def.shape = &shape;
    m_Fixtures.push_back(host.CreateFixture(&def));
  };
  for (const b2CircleShape& shape : shapes.circles) add(shape);
  for (const b2PolygonShape& shape : shapes.polygons) add(shape);
  for (const b2EdgeShape& shape : shapes.edges) add(shape);
}

void Collider2D::ForgetFixture(b2Fixture* fixture) {
  std::erase(m_Fixtures, fixture);
  if (fixture->GetBody() == m_Host) {
    m_Host = nullptr;  // made again at the next step
    m_OwnsHost = false;
    if (m_World != nullptr) m_World->MarkLayoutChanged();
  }
}

// --- Following the scene ------------------------------------------------------------------------

void Collider2D::SyncFromScene() {
  if (m_World == nullptr) return;
  if (m_Host == nullptr) {
    Rebuild();
    return;
  }
  SyncLayer();
  if (IsSyncedByBody()) return;
  const std::uint32_t version = transform().worldVersion();
  if (version == m_SyncedVersion) return;
  m_SyncedVersion = version;
  if (m_OwnsHost) {
    const b2Transform pose = HostPose(transform(), Describe());
    m_Host->SetTransform(pose.p, pose.q.GetAngle());
    m_World->InvalidateFrozenPairsOf(*this);
  }
  SyncShape();
}

void Collider2D::SyncLayer() {
  const int layer = gameObject().GetLayer();
  if (layer == m_Layer) return;
  m_Layer = layer;
  for (b2Fixture* fixture : m_Fixtures) fixture->SetFilterData(FixtureFilter(m_Layer, Id()));
  m_World->InvalidateFrozenPairsOf(*this);
}

bool Collider2D::IsSyncedByBody() const {
  return m_Host != nullptr && m_Attached != nullptr && &m_Attached->gameObject() == &gameObject();
}

void Collider2D::SyncShape() {
  if (!(ComputeFrame(m_Attached) == m_Frame)) Reshape();
}

void Collider2D::Reshape() {
  if (m_World == nullptr) return;
  if (!ReshapeInPlace()) Rebuild();
}

bool Collider2D::ReshapeInPlace() {
  // Destroying and making fixtures costs Box2D its contacts, its broad-phase leaves and the body
  // its mass and joints (ApplyMass); a link capsule sliding with its nodes changes every step.
  // Static hosts (own hosts and frozen bodies) keep the full road: the frozen-pair cache follows
  // their rebuilds.
  if (!m_World->reshapesInPlace() || m_Host == nullptr || m_OwnsHost || m_Attached == nullptr)
    return false;
  if (m_Host->GetType() == b2_staticBody || m_Attached->box2dBody() != m_Host) return false;
  if (FindBody() != m_Attached) return false;  // moved under another body
  const ShapeFrame frame = ComputeFrame(m_Attached);
  if (!IsFinite(frame)) return false;
  ShapeList& shapes = ShapeScratch();
  BuildShapes(frame, shapes);
  // CreateShapes adds circles, then polygons, then edges: the fixtures must line up kind by kind.
  if (shapes.circles.size() + shapes.polygons.size() + shapes.edges.size() != m_Fixtures.size())
    return false;
  std::size_t next = 0;
  const auto lineUp = [&](std::size_t count, b2Shape::Type type) {
    for (std::size_t i = 0; i < count; ++i) {
      if (m_Fixtures[next++]->GetType() != type) return false;
    }
    return true;
  };
  if (!lineUp(shapes.circles.size(), b2Shape::e_circle) ||
      !lineUp(shapes.polygons.size(), b2Shape::e_polygon) ||
      !lineUp(shapes.edges.size(), b2Shape::e_edge)) {
    return false;
  }

  // Contacts read the shapes at every step, so they carry on with the new geometry (keeping
  // their warm-start impulses). The broad phase does not: a shape that grew out of the box its
  // leaf was made for gets the body's fixtures synchronised now, as a new fixture would be, so
  // its new pairs are found at the next step whether the body is awake, asleep or kinematic.
  const bool weighty = !m_IsTrigger && m_Density > 0.0f;
  const b2Transform& pose = m_Host->GetTransform();
  bool massChanged = false;
  bool outgrown = false;
  next = 0;
  const auto write = [&](const auto& shape, auto& current, bool sameGeometry) {
    b2Fixture& fixture = *m_Fixtures[next++];
    if (sameGeometry) return;
    current = shape;
    if (weighty && shape.GetType() != b2Shape::e_edge) massChanged = true;
    if (!m_Host->IsEnabled()) return;  // no leaves: enabling makes them from the shape then
    b2AABB box;
    current.ComputeAABB(&box, pose, 0);
    if (!fixture.GetAABB(0).Contains(box)) outgrown = true;
  };
  for (const b2CircleShape& shape : shapes.circles) {
    auto& current = *static_cast<b2CircleShape*>(m_Fixtures[next]->GetShape());
    write(shape, current, current.m_p == shape.m_p && current.m_radius == shape.m_radius);
  }
  for (const b2PolygonShape& shape : shapes.polygons) {
    auto& current = *static_cast<b2PolygonShape*>(m_Fixtures[next]->GetShape());
    bool same = current.m_count == shape.m_count && current.m_radius == shape.m_radius;
    for (int i = 0; same && i < shape.m_count; ++i) same = current.m_vertices[i] == shape.m_vertices[i];
    write(shape, current, same);
  }
  for (const b2EdgeShape& shape : shapes.edges) {
    auto& current = *static_cast<b2EdgeShape*>(m_Fixtures[next]->GetShape());
    write(shape, current, false);
  }
  m_Frame = frame;
  m_SyncedVersion = transform().worldVersion();
  // An awake body's leaves are made again from its shapes at the end of every step, and its new
  // pairs found there, so an awake capsule that outgrew its leaf meets what it reached from the
  // next step on. A sleeping body's are not: setting the pose it already
  // has re-synchronises every fixture's leaf at that pose and asks for new contacts at the next
  // step, without waking or moving it. (It is not done for awake bodies: it re-inserts all of
  // the body's leaves and searches their pairs again, most of a swaying tower's step.)
  if (outgrown && !m_Host->IsAwake()) m_Host->SetTransform(m_Host->GetPosition(), m_Host->GetAngle());
  if (massChanged) m_Attached->ApplyMass();
  return true;
}

// --- Settings -----------------------------------------------------------------------------------

void Collider2D::ShapeChanged() {
  Reshape();
}

void Collider2D::SetTrigger(bool trigger) {
  if (trigger == m_IsTrigger) return;
  if (m_World != nullptr) m_World->ExitPairsOf(*this);
  m_IsTrigger = trigger;
  Rebuild();  // a sensor is a fixture setting: its fixtures are made again
}

void Collider2D::SetOffset(glm::vec2 offset) {
  m_Offset = offset;
  ShapeChanged();
}

void Collider2D::SetDensity(float density) {
  if (!(density >= 0.0f) || !std::isfinite(density)) {
    Log::Error("{}: density {} must be 0 or more; ignored", Describe(), density);
    return;
  }
  m_Density = density;
  if (m_IsTrigger) return;
  for (b2Fixture* fixture : m_Fixtures) fixture->SetDensity(density);
  if (m_Attached != nullptr) m_Attached->ApplyMass();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
  m_Material = std::move(material);
  ApplyMaterial();
}

float Collider2D::friction() const {
  return m_Material != nullptr ? m_Material->m_Friction : c_DefaultFriction;
}

float Collider2D::bounciness() const {
  return m_Material != nullptr ? m_Material->m_Bounciness : 0.0f;
}

void Collider2D::ApplyMaterial() {
  for (b2Fixture* fixture : m_Fixtures) {
    fixture->SetFriction(friction());
    fixture->SetRestitution(bounciness());
  }
  if (m_Host == nullptr) return;
  // Box2D mixes friction when a contact starts; contacts already there are mixed again.
  for (b2ContactEdge* edge = m_Host->GetContactList(); edge != nullptr; edge = edge->next) {
    b2Contact* contact = edge->contact;
    if (ColliderOf(contact->GetFixtureA()) == this || ColliderOf(contact->GetFixtureB()) == this) {
      contact->ResetFriction();
      contact->ResetRestitution();
    }
  }
}

// --- Queries ------------------------------------------------------------------------------------

Bounds2D Collider2D::bounds() const {
  const glm::vec3 position = transform().position();
  Bounds2D box{{position.x, position.y}, {position.x, position.y}};
  bool first = true;
  for (const b2Fixture* fixture : m_Fixtures) {
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      b2AABB aabb;
      fixture->GetShape()->ComputeAABB(&aabb, fixture->GetBody()->GetTransform(), child);
      const Bounds2D piece{ToGlm(aabb.lowerBound), ToGlm(aabb.upperBound)};
      if (first) {
        box = piece;
        first = false;
      } else {
        box.Encapsulate(piece);
      }
    }
  }
  return box;
}

bool Collider2D::OverlapPoint(glm::vec2 worldPoint) const {
  return std::any_of(m_Fixtures.begin(), m_Fixtures.end(), [&](const b2Fixture* fixture) {
    return fixture->TestPoint(ToB2(worldPoint));
  });
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return m_World != nullptr && m_World->IsTouching(*this, other);
}

}  // namespace platform
