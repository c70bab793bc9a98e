/// @file Cloner: builds the copy of an object tree for Instantiate.
#pragma once

#include "platform/scene/FieldContext.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <utility>
#include <vector>

namespace platform {

class SceneObject;
class Component;
class Transform;

/// Copies a tree detached from any scene, remaps its Refs, then hands it to a scene (or a
/// template) and wakes it.
class Cloner {
 public:
  /// `map` (optional) receives original → clone for every object and component.
  static SceneObject* Instantiate(const SceneObject& original, Transform* parent,
                                  const glm::vec3* position, const glm::quat* rotation,
                                  CloneMap* map);

 private:
  struct Build {
    std::vector<std::unique_ptr<SceneObject>> objects;                // pre-order; [0] is the root
    std::vector<std::pair<Component*, const Component*>> components;  // clone, original
    CloneMap map;
  };

  static void CloneNode(const SceneObject& original, SceneObject* cloneParent, Build& build);
  static void SetActiveFromParent(SceneObject& object);
};

}  // namespace platform
