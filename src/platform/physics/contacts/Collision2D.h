/// @file Collision2D: what a collision callback receives about the other collider and the
/// points where they touch.
#pragma once

#include <glm/vec2.hpp>

#include <span>

namespace platform {

class Collider2D;
class RigidBody2D;
class SceneObject;
class Transform;

/// One point of contact, as seen by the collider receiving the callback.
struct ContactPoint2D {
  glm::vec2 point{0.0f};
  /// Unit normal pointing from the other collider towards the receiving one.
  glm::vec2 normal{0.0f};
  /// Distance between the surfaces at the point; negative while they overlap.
  float separation = 0.0f;
  /// Impulses the solver applied at the point in the step just taken (0 for contacts the
  /// solver did not see, such as those of a frozen body with static geometry).
  float normalImpulse = 0.0f;
  float tangentImpulse = 0.0f;
};

/// A collision as seen from one side: `otherCollider()` is the receiving collider, `collider()`
/// the one it touched (the names follow the engine vocabulary the game was written in). Valid
/// during the callback only: copy what is to be kept.
class Collision2D {
 public:
  Collision2D(Collider2D& receiver, Collider2D& other, glm::vec2 relativeVelocity,
              std::span<const ContactPoint2D> contacts);

  /// The collider touched.
  Collider2D& collider() const { return *m_Other; }
  /// The collider receiving the callback.
  Collider2D& otherCollider() const { return *m_Receiver; }
  /// Bodies of the two; nullptr for a collider with no body above it (static geometry).
  RigidBody2D* rigidbody() const;
  RigidBody2D* otherRigidbody() const;
  /// The touched object and its transform.
  SceneObject& gameObject() const;
  Transform& transform() const;

  /// The touched collider's velocity minus the receiver's at the first contact point. On enter
  /// it is taken before the solver acts, so it measures the impact.
  glm::vec2 relativeVelocity() const { return m_RelativeVelocity; }
  int contactCount() const { return static_cast<int>(m_Contacts.size()); }
  /// Contact `index` (0..contactCount-1); an index out of range gives a zero point.
  ContactPoint2D GetContact(int index) const;
  /// Empty on exit.
  std::span<const ContactPoint2D> contacts() const { return m_Contacts; }

 private:
  Collider2D* m_Receiver;
  Collider2D* m_Other;
  glm::vec2 m_RelativeVelocity;
  std::span<const ContactPoint2D> m_Contacts;
};

}  // namespace platform
