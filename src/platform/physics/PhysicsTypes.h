/// @file RegisterPhysicsTypes: makes every physics component and data asset known by name.
#pragma once

namespace platform {

/// Registers the physics components (RigidBody2D, the colliders, the joints) and data assets
/// (PhysicsSettings2D, PhysicsMaterial2D) by their type names, so template and asset files can
/// name them. Each type also registers itself when its file is linked in; a static library
/// leaves out files nothing else uses, so the executable calls this once at start-up.
/// Calling it again does nothing.
void RegisterPhysicsTypes();

}  // namespace platform
