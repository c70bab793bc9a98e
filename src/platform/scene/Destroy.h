/// @file Destroy: deferred removal of objects and components.
#pragma once

namespace platform {

class SceneObject;
class Component;

/// Marks the object and its whole subtree destroyed at once (every Ref to them reads empty),
/// unlinks it from its parent, then runs OnDisable (if enabled) and OnDestroy (if awake) on each
/// component: children before parents, each object's components in order. Memory is freed at
/// SceneManager::FlushDestroyed, so this is safe from the object's own hooks and routines.
/// Destroying twice does nothing; a template root is destroyed by releasing its owner.
void Destroy(SceneObject& object);
/// The same for one component; the Transform cannot be destroyed alone (logged, ignored).
void Destroy(Component& component);
/// Destroys after `delaySeconds` of game time (a delayed call; nothing happens if the target
/// was destroyed meanwhile).
void Destroy(SceneObject& object, float delaySeconds);
void Destroy(Component& component, float delaySeconds);

}  // namespace platform
