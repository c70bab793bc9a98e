/// @file One-shot effects of the structure: smoke, breaks and feedback that outlive their owner.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

struct TemplateAsset;

namespace platform {
class ParticleEmitter;
class SceneObject;
}  // namespace platform

namespace StructureEffects {

/// Seconds until every particle emitter in the tree has emitted its cycle and its last particle
/// has died; 1 s for a tree without an emitter.
float Lifetime(const platform::SceneObject& effect);

/// Destroys the effect once it has played out.
void DestroyWhenDone(platform::SceneObject& effect);

/// A copy of `effect` at the pose, destroyed once it has played out; nothing (and null) when the
/// template is empty.
platform::SceneObject* Spawn(const TemplateAsset& effect, glm::vec3 position, glm::quat rotation);

/// Switches the flames of a burning node or link on and plays them; nothing without flames.
void StartFlames(platform::ParticleEmitter* flames);
/// Stops the flames and switches them off; nothing without flames.
void StopFlames(platform::ParticleEmitter* flames);

}  // namespace StructureEffects
