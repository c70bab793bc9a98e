/// @file WorldListener: the wrapper's hooks inside Box2D — the layer filter, impact capture,
/// and the notice that a joint or fixture was destroyed along with its body.
#pragma once

#include <box2d/box2d.h>

namespace platform {

class CollisionMatrix;
class ContactRecords;

/// Box2D calls these from inside its step (the filter and BeginContact) or from DestroyBody
/// (SayGoodbye). None of them calls game code or changes the world: they only record.
class WorldListener : public b2ContactFilter,
                      public b2ContactListener,
                      public b2DestructionListener {
 public:
  WorldListener(const CollisionMatrix& matrix, ContactRecords& records)
      : m_Matrix(matrix), m_Records(records) {}

  /// Layers of the two colliders checked against the collision matrix.
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  /// Remembers the velocity of impact for the pair's enter callback.
  void BeginContact(b2Contact* contact) override;
  /// A joint destroyed with one of its bodies: its component forgets it.
  void SayGoodbye(b2Joint* joint) override;
  /// A fixture destroyed with its body: its collider forgets it.
  void SayGoodbye(b2Fixture* fixture) override;

  /// The same layer test, for pairs the wrapper tests itself.
  bool LayersCollide(const b2Fixture& a, const b2Fixture& b) const;

 private:
  const CollisionMatrix& m_Matrix;
  ContactRecords& m_Records;
};

}  // namespace platform
