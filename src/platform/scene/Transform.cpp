/*
 * Computes world poses from local ones on demand and edits the object tree they depend on. A
 * setter writes a local value and marks the node and its subtree dirty. The first world read
 * afterwards climbs through dirty parents, rebuilds the cached matrix and rotation, and clears the
 * flag. World-space setters convert into the parent's space and then go through the local setters.
 * Reparenting reads the world pose before the links change and can restore it under the new
 * parent.
 */
#include "platform/scene/Transform.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRuntime.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Angle in degrees folded into [0, 360).
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input, so -450 gives -90 and becomes 270 here.
  if (wrapped < 0.0f) wrapped += 360.0f;
  // A tiny negative such as -1e-9 plus 360 rounds to exactly 360.0f, which this folds to 0 to keep
  // the range half-open.
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped;
}

glm::vec3 Wrap360(glm::vec3 degrees) {
  return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
}

// Rotation about z of a quaternion, exact when the rotation is about z only.
float AngleZ(const glm::quat& q) {
  // For a turn by a about z alone, w = cos(a/2) and z = sin(a/2), so these two terms reduce to
  // sin(a) and cos(a). atan2 yields -180 to 180, so a turn of -90 is reported as 270.
  const float siny = 2.0f * (q.w * q.z + q.x * q.y);
  const float cosy = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
  return Wrap360(glm::degrees(std::atan2(siny, cosy)));
}

glm::quat AboutZ(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

glm::quat FromEuler(glm::vec3 degrees) {
  return glm::quat(glm::radians(degrees));
}

// Scale component that undoes a parent's scale; a zero parent scale leaves the value as is.
float Unscale(float world, float parent) {
  // A world scale of 6 under a parent scale of 2 gives 3. The threshold avoids dividing by a zero
  // or nearly zero parent scale.
  return std::abs(parent) < 1e-12f ? world : world / parent;
}

}  // namespace

Transform::Transform() {
  m_IsTransform = true;
}

// --- Pose --------------------------------------------------------------------------------------

glm::vec3 Transform::position() const {
  return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(glm::vec3 position) {
  const Transform* up = parent();
  // The parent's inverse matrix turns the world point into a local one; without a parent the two
  // are the same.
  SetLocalPosition(up != nullptr ? up->InverseTransformPoint(position) : position);
}

void Transform::SetLocalPosition(glm::vec3 position) {
  // An unchanged value returns early, so worldVersion() does not report a move that never
  // happened.
  if (position == m_LocalPosition) return;
  m_LocalPosition = position;
  MarkWorldDirty();
}

glm::quat Transform::rotation() const {
  RefreshWorld();
  return m_WorldRotation;
}

void Transform::SetRotation(glm::quat rotation) {
  const Transform* up = parent();
  // World rotation is parent times local, so the parent's inverse must be applied from the left.
  // With the parent at 30 degrees about z and 90 asked for, the local turn is 60.
  SetLocalRotation(up != nullptr ? glm::inverse(up->rotation()) * rotation : rotation);
}

void Transform::SetLocalRotation(glm::quat rotation) {
  // Normalised before the comparison, so a scaled copy of the current rotation can count as
  // unchanged and the stored quaternion stays of unit length.
  rotation = glm::normalize(rotation);
  if (rotation == m_LocalRotation) return;
  m_LocalRotation = rotation;
  MarkWorldDirty();
}

void Transform::SetLocalScale(glm::vec3 scale) {
  if (scale == m_LocalScale) return;
  m_LocalScale = scale;
  MarkWorldDirty();
}

glm::vec3 Transform::lossyScale() const {
  // Undo the world rotation; what is left is the scale (plus skew, which is dropped).
  const glm::mat3 scaled =
      glm::mat3_cast(glm::inverse(rotation())) * glm::mat3(localToWorldMatrix());
  return {scaled[0][0], scaled[1][1], scaled[2][2]};
}

float Transform::rotationZ() const {
  return AngleZ(rotation());
}
void Transform::SetRotationZ(float degrees) {
  // Replaces the whole rotation, so a tilt about x or y is lost.
  SetRotation(AboutZ(degrees));
}
float Transform::localRotationZ() const {
  return AngleZ(m_LocalRotation);
}
void Transform::SetLocalRotationZ(float degrees) {
  SetLocalRotation(AboutZ(degrees));
}
glm::vec3 Transform::eulerAngles() const {
  // glm returns signed radians; after conversion, -90 degrees reads as 270.
  return Wrap360(glm::degrees(glm::eulerAngles(rotation())));
}
void Transform::SetEulerAngles(glm::vec3 degrees) {
  SetRotation(FromEuler(degrees));
}
glm::vec3 Transform::localEulerAngles() const {
  return Wrap360(glm::degrees(glm::eulerAngles(m_LocalRotation)));
}
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
  SetLocalRotation(FromEuler(degrees));
}

// Writes all three values with a single dirty walk instead of one per setter, and marks dirty even
// when nothing differs.
void Transform::SetLocalPose(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  m_LocalPosition = position;
  m_LocalRotation = glm::normalize(rotation);
  m_LocalScale = scale;
  MarkWorldDirty();
}

// --- World cache -------------------------------------------------------------------------------

void Transform::MarkWorldDirty() {
  m_Dirty = true;
  // Bumped even if the node was dirty already, so each call yields a new version.
  ++m_WorldVersion;
  MarkChildrenDirty(gameObject());
}

void Transform::MarkChildrenDirty(SceneObject& object) {
  // A dirty transform's subtree is dirty already (cleaning needs clean parents first), so the
  // walk stops there; every node it reaches gets a new version.
  for (SceneObject* child : object.m_Children) {
    Transform& transform = *child->m_Transform;
    if (transform.m_Dirty) continue;
    transform.m_Dirty = true;
    ++transform.m_WorldVersion;
    MarkChildrenDirty(*child);
  }
}

void Transform::RefreshWorld() const {
  if (!m_Dirty) return;
  // Built as translate * rotate * scale, so a point is scaled first, then rotated, then moved.
  const glm::mat4 local =
      glm::scale(glm::translate(glm::mat4(1.0f), m_LocalPosition) * glm::mat4_cast(m_LocalRotation),
                 m_LocalScale);
  if (const Transform* up = parent()) {
    // The parent's cached members are read directly below, so they must be brought up to date
    // first. This also keeps the rule that a clean node has only clean ancestors.
    up->RefreshWorld();
    m_World = up->m_World * local;
    // Normalising at each level keeps rounding errors from piling up down a deep hierarchy.
    m_WorldRotation = glm::normalize(up->m_WorldRotation * m_LocalRotation);
  } else {
    m_World = local;
    m_WorldRotation = m_LocalRotation;
  }
  m_Dirty = false;
  // The inverse is only invalidated here; worldToLocalMatrix() rebuilds it when asked.
  m_InverseKnown = false;
}

const glm::mat4& Transform::localToWorldMatrix() const {
  RefreshWorld();
  return m_World;
}

glm::mat4 Transform::worldToLocalMatrix() const {
  RefreshWorld();
  if (!m_InverseKnown) {
    m_WorldInverse = glm::inverse(m_World);
    m_InverseKnown = true;
  }
  return m_WorldInverse;
}

std::uint32_t Transform::worldVersion() const {
  // Reading cleans the node, so the next change anywhere above reaches it and bumps it again.
  RefreshWorld();
  return m_WorldVersion;
}

// --- Space conversion --------------------------------------------------------------------------

glm::vec3 Transform::TransformPoint(glm::vec3 p) const {
  // With w = 1 the translation applies; TransformVector uses w = 0 to leave it out. For an
  // unrotated node at (5, 0, 0) with scale 2, the point (1, 0, 0) becomes (7, 0, 0) and the vector
  // (1, 0, 0) becomes (2, 0, 0).
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(glm::vec3 d) const {
  return rotation() * d;
}
glm::vec3 Transform::InverseTransformDirection(glm::vec3 d) const {
  return glm::inverse(rotation()) * d;
}
glm::vec3 Transform::TransformVector(glm::vec3 v) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}
glm::vec3 Transform::InverseTransformVector(glm::vec3 v) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(v, 0.0f));
}

// --- Hierarchy ---------------------------------------------------------------------------------

Transform* Transform::parent() const {
  SceneObject* up = gameObject().m_Parent;
  return up != nullptr ? up->m_Transform : nullptr;
}

std::size_t Transform::childCount() const {
  return gameObject().m_Children.size();
}

Transform* Transform::GetChild(std::size_t index) const {
  const auto& children = gameObject().m_Children;
  // The index is unsigned, so a negative number converted to it becomes huge and is refused here
  // too.
  if (index >= children.size()) {
    Log::Error("Transform '{}': child {} of {} asked for", gameObject().GetName(), index,
               children.size());
    return nullptr;
  }
  return children[index]->m_Transform;
}

// Returns the live list, so SetSiblingIndex edits the real order through it. An object with
// neither parent nor scene has no list and gets nullptr.
std::vector<SceneObject*>* Transform::Siblings() const {
  SceneObject& object = gameObject();
  if (object.m_Parent != nullptr) return &object.m_Parent->m_Children;
  if (object.m_Scene != nullptr) return &object.m_Scene->m_Roots;
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  const std::vector<SceneObject*>* siblings = Siblings();
  if (siblings == nullptr) return 0;
  const auto it = std::find(siblings->begin(), siblings->end(), &gameObject());
  return static_cast<int>(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
  std::vector<SceneObject*>* siblings = Siblings();
  if (siblings == nullptr || siblings->empty()) return;
  const auto it = std::find(siblings->begin(), siblings->end(), &gameObject());
  if (it == siblings->end()) return;
  siblings->erase(it);
  // Clamped after the erase, so the largest index means "append". Moving A to 1 in [A, B, C]
  // leaves [B, C] and then gives [B, A, C].
  const int clamped = std::clamp(index, 0, static_cast<int>(siblings->size()));
  siblings->insert(siblings->begin() + clamped, &gameObject());
}

// Descends one name per pass: "Arm/Hand" looks for "Arm", then for "Hand" among its children. The
// first child with a matching name is taken and later namesakes are not tried. An empty path
// returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const SceneObject* at = &gameObject();
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto& children = at->m_Children;
    const auto it =
        std::find_if(children.begin(), children.end(),
                     [name](const SceneObject* child) { return child->GetName() == name; });
    if (it == children.end()) return nullptr;
    at = *it;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at->m_Transform;
}

Transform& Transform::root() const {
  const SceneObject* at = &gameObject();
  while (at->m_Parent != nullptr) at = at->m_Parent;
  return *at->m_Transform;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const SceneObject* at = &gameObject(); at != nullptr; at = at->m_Parent) {
    if (at == &ancestor.gameObject()) return true;
  }
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  SceneObject& object = gameObject();
  SceneObject* target = newParent != nullptr ? &newParent->gameObject() : nullptr;
  // Already under that parent: sibling order and local pose stay untouched.
  if (target == object.m_Parent) return;
  if (object.m_Destroyed || (target != nullptr && target->m_Destroyed)) {
    Log::Error("SetParent: '{}' or its new parent is destroyed; ignored", object.GetName());
    return;
  }
  // IsChildOf is also true for the node itself, so this one test covers self-parenting and longer
  // cycles, which would make the upward walks endless.
  if (newParent != nullptr && newParent->IsChildOf(*this)) {
    Log::Error("SetParent: '{}' cannot become a child of itself or its descendant '{}'",
               object.GetName(), target->GetName());
    return;
  }
  if (object.IsTemplate() &&
      (target == nullptr || target->m_TemplateRoot != object.m_TemplateRoot)) {
    Log::Error("SetParent: template object '{}' can only move inside its own template",
               object.GetName());
    return;
  }
  if (!object.IsTemplate() && target != nullptr && target->IsTemplate()) {
    Log::Error("SetParent: scene object '{}' cannot move into a template", object.GetName());
    return;
  }

  // Taken before unlinking, because all three are computed through the old parent.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();

  Scene* scene = object.m_Scene;
  SceneRuntime::Unlink(object);
  if (target != nullptr && target->m_Scene != scene)
    SceneRuntime::SetSceneOfTree(object, target->m_Scene);
  // With no target the scene is unchanged, so the object becomes one of its roots.
  SceneRuntime::Link(object, target, object.m_Scene);
  // The local values have not changed but the parent has. The setters below skip equal values, so
  // without this call the cached world pose could stay that of the old parent.
  MarkWorldDirty();

  if (worldPositionStays) {
    const glm::vec3 parentScale = newParent != nullptr ? newParent->lossyScale() : glm::vec3(1.0f);
    // Position, rotation and scale are each derived from the new parent alone, so none depends on
    // another having been set.
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    SetLocalScale({Unscale(worldScale.x, parentScale.x), Unscale(worldScale.y, parentScale.y),
                   Unscale(worldScale.z, parentScale.z)});
  }
  SceneRuntime::PropagateActive(object);
}

// Lists the local pose only; the world caches follow from it, and OnValidate marks them dirty.
void Transform::DescribeFields(FieldList& fields) {
  fields.Add("localPosition", m_LocalPosition);
  fields.Add("localRotation", m_LocalRotation);
  fields.Add("localScale", m_LocalScale);
}

}  // namespace platform
