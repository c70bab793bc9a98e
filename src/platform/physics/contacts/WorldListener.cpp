/// @file The wrapper's Box2D callbacks.
#include "platform/physics/contacts/WorldListener.h"

#include "platform/physics/Box2DLinks.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/physics/contacts/ContactRecords.h"
#include "platform/physics/joints/Joint2D.h"
#include "platform/physics/layers/CollisionMatrix.h"

namespace platform {

bool WorldListener::LayersCollide(const b2Fixture& a, const b2Fixture& b) const {
  // When either fixture has no Collider2D behind it, the matrix is not consulted and the pair
  // collides.
  if (ColliderOf(&a) == nullptr || ColliderOf(&b) == nullptr) return true;
  return m_Matrix.Collides(FixtureLayer(a), FixtureLayer(b));
}

bool WorldListener::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  return LayersCollide(*fixtureA, *fixtureB);
}

void WorldListener::BeginContact(b2Contact* contact) {
  const ContactEntry entry = EntryOf(*contact);
  // Box2D reports a new contact before solving it, so this velocity still holds the approach
  // speed; trigger pairs record none.
  if (!entry.trigger) m_Records.NoteImpact(entry.pair, entry.relativeVelocity);
}

void WorldListener::SayGoodbye(b2Joint* joint) {
  // Box2D frees the joint right after this call, so a pointer kept by the component would dangle.
  if (Joint2D* owner = JointOf(joint)) owner->ForgetBox2DJoint();
}

void WorldListener::SayGoodbye(b2Fixture* fixture) {
  if (Collider2D* owner = ColliderOf(fixture)) owner->ForgetFixture(fixture);
}

}  // namespace platform
