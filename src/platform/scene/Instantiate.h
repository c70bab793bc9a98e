/// @file Instantiate: deep copies of object trees (templates or live objects) into a scene.
#pragma once

#include "platform/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <concepts>

namespace platform {

class SceneObject;
class Transform;

/// Copies the tree: names, active flags, layers, tags, local poses, and every component's
/// enabled flag and described fields (runtime state is not copied). A Ref that pointed inside the
/// original tree points at the matching clone; Refs pointing outside stay. The clone is a root of
/// the active scene, or the last child of `parent` (keeping the original's local pose). Awake of
/// every cloned component runs inside, after the whole tree is built, then OnEnable for the
/// enabled ones; Start comes before their first Update. Names are kept as they are.
/// A destroyed original or parent is logged and nullptr returned.
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
/// The same, placed at a world position and rotation.
SceneObject* Instantiate(const SceneObject& original, glm::vec3 position, glm::quat rotation,
                         Transform* parent = nullptr);

/// Clones the component's whole object tree; returns the clone's matching component.
Component* InstantiateComponent(const Component& original, Transform* parent,
                                const glm::vec3* position, const glm::quat* rotation);

template <class T>
requires std::derived_from<T, Component> T* Instantiate(const T& componentOfOriginal,
                                                        Transform* parent = nullptr) {
  return dynamic_cast<T*>(InstantiateComponent(componentOfOriginal, parent, nullptr, nullptr));
}

template <class T>
requires std::derived_from<T, Component> T* Instantiate(const T& componentOfOriginal,
                                                        glm::vec3 position, glm::quat rotation,
                                                        Transform* parent = nullptr) {
  return dynamic_cast<T*>(InstantiateComponent(componentOfOriginal, parent, &position, &rotation));
}

}  // namespace platform
