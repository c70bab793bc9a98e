/// @file Collision2D accessors.
#include "platform/physics/contacts/Collision2D.h"

#include "platform/physics/colliders/Collider2D.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// Shows one touching pair from the receiver's side: the unprefixed accessors go to the collider it
// touched. Colliders and contact points are held by pointer and span, so both must outlive this
// object.
Collision2D::Collision2D(Collider2D& receiver, Collider2D& other, glm::vec2 relativeVelocity,
                         std::span<const ContactPoint2D> contacts)
    : m_Receiver(&receiver),
      m_Other(&other),
      m_RelativeVelocity(relativeVelocity),
      m_Contacts(contacts) {}

RigidBody2D* Collision2D::rigidbody() const {
  return m_Other->attachedRigidbody();
}
RigidBody2D* Collision2D::otherRigidbody() const {
  return m_Receiver->attachedRigidbody();
}
SceneObject& Collision2D::gameObject() const {
  return m_Other->gameObject();
}
Transform& Collision2D::transform() const {
  return m_Other->transform();
}

ContactPoint2D Collision2D::GetContact(int index) const {
  // Tested before the cast, since a negative index would become a huge unsigned one. With no
  // contacts, even index 0 gives the zero point.
  if (index < 0 || index >= contactCount()) return {};
  return m_Contacts[static_cast<std::size_t>(index)];
}

}  // namespace platform
