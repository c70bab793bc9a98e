/// @file Registration of the physics types by name.
#include "platform/physics/PhysicsTypes.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/physics/PhysicsSettings2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/BoxCollider2D.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/physics/colliders/EdgeCollider2D.h"
#include "platform/physics/colliders/PhysicsMaterial2D.h"
#include "platform/physics/colliders/PolygonCollider2D.h"
#include "platform/physics/joints/DistanceJoint2D.h"
#include "platform/physics/joints/FixedJoint2D.h"
#include "platform/physics/joints/HingeJoint2D.h"
#include "platform/physics/joints/SliderJoint2D.h"
#include "platform/physics/joints/SpringJoint2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

// Hands a fixed list of type and name pairs to two registries: types that sit on scene objects go
// to ComponentRegistry, the settings and material assets to AssetRegistry.
void RegisterPhysicsTypes() {
  // The strings are plain literals that no compiler check ties to the template argument. Renaming
  // a class leaves its string as it was, and changing a string changes the name that saved files
  // have to use.
  ComponentRegistry::Register<RigidBody2D>("RigidBody2D");
  ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
  ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
  ComponentRegistry::Register<EdgeCollider2D>("EdgeCollider2D");
  ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
  ComponentRegistry::Register<FixedJoint2D>("FixedJoint2D");
  ComponentRegistry::Register<SpringJoint2D>("SpringJoint2D");
  ComponentRegistry::Register<DistanceJoint2D>("DistanceJoint2D");
  ComponentRegistry::Register<SliderJoint2D>("SliderJoint2D");
  ComponentRegistry::Register<HingeJoint2D>("HingeJoint2D");
  // These two are data assets rather than parts of a scene object, so they go to the other
  // registry.
  AssetRegistry::Register<PhysicsSettings2D>("PhysicsSettings2D");
  AssetRegistry::Register<PhysicsMaterial2D>("PhysicsMaterial2D");
}

}  // namespace platform
