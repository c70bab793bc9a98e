/// @file Transform: an object's pose relative to its parent, and its place in the tree.
#pragma once

#include "platform/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

/// Position, rotation (quaternion) and scale relative to the parent, plus the ordered children.
/// Every object has exactly one, made with it and destroyed with it. World values are computed
/// lazily: changing a transform marks its subtree dirty, reading recomputes along the parents.
/// 2D code reads x and y and rotates about z.
class Transform : public Component {
 public:
  Transform();

  glm::vec3 position() const;
  void SetPosition(glm::vec3 position);
  const glm::vec3& localPosition() const { return m_LocalPosition; }
  void SetLocalPosition(glm::vec3 position);

  glm::quat rotation() const;
  void SetRotation(glm::quat rotation);
  const glm::quat& localRotation() const { return m_LocalRotation; }
  void SetLocalRotation(glm::quat rotation);

  const glm::vec3& localScale() const { return m_LocalScale; }
  void SetLocalScale(glm::vec3 scale);
  /// World scale, exact when no ancestor combines rotation with non-uniform scale.
  glm::vec3 lossyScale() const;

  /// World rotation about z in degrees, in [0, 360).
  float rotationZ() const;
  void SetRotationZ(float degrees);
  float localRotationZ() const;
  void SetLocalRotationZ(float degrees);
  /// Euler angles in degrees, each in [0, 360); exact for a rotation about one axis.
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);

  /// Moves by a world-space offset.
  void Translate(glm::vec3 worldOffset) { SetPosition(position() + worldOffset); }

  // --- Hierarchy -------------------------------------------------------------------------------
  Transform* parent() const;
  /// Reparents (nullptr: a root of the object's scene). With worldPositionStays the world pose is
  /// kept by recomputing the local one; otherwise the local pose is kept. Cycles, destroyed
  /// objects and mixing template and scene objects are logged and ignored.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t childCount() const;
  Transform* GetChild(std::size_t index) const;
  int GetSiblingIndex() const;
  /// Moves among its siblings (or among its scene's roots); the index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  /// Descendant by a '/'-separated path of names ("Arm/Hand"), or nullptr.
  Transform* Find(std::string_view path) const;
  Transform& root() const;
  /// True for itself and for any descendant of `ancestor`.
  bool IsChildOf(const Transform& ancestor) const;

  // --- Space conversion ------------------------------------------------------------------------
  glm::vec3 TransformPoint(glm::vec3 localPoint) const;
  glm::vec3 InverseTransformPoint(glm::vec3 worldPoint) const;
  /// Rotation only (scale ignored), like a facing direction.
  glm::vec3 TransformDirection(glm::vec3 localDirection) const;
  glm::vec3 InverseTransformDirection(glm::vec3 worldDirection) const;
  /// Rotation and scale, like an offset.
  glm::vec3 TransformVector(glm::vec3 localVector) const;
  glm::vec3 InverseTransformVector(glm::vec3 worldVector) const;
  const glm::mat4& localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;

  /// Changes whenever the world pose changes, including through a moved ancestor; physics
  /// compares it to know when code moved a body.
  std::uint32_t worldVersion() const;

  void DescribeFields(FieldList& fields) override;
  void OnValidate() override { MarkWorldDirty(); }

 private:
  friend class SceneRuntime;
  friend class Cloner;

  void MarkWorldDirty();
  static void MarkChildrenDirty(SceneObject& object);
  void RefreshWorld() const;
  /// The list this transform's object sits in: its parent's children or its scene's roots.
  std::vector<SceneObject*>* Siblings() const;
  /// Sets the local pose without any check (used while building clones and loading).
  void SetLocalPose(glm::vec3 position, glm::quat rotation, glm::vec3 scale);

  glm::vec3 m_LocalPosition{0.0f};
  glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 m_LocalScale{1.0f};
  mutable glm::mat4 m_World{1.0f};
  mutable glm::quat m_WorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool m_Dirty = true;
  // The inverse of m_World, made when first asked after m_World changed: a link's capsule asks
  // for it twice per step, and each of a node's links once for the node's.
  mutable glm::mat4 m_WorldInverse{1.0f};
  mutable bool m_InverseKnown = false;
  std::uint32_t m_WorldVersion = 1;
};

}  // namespace platform
