/// @file One-shot effects of the structure.
#include "structure/effects/Effects.h"

#include "core/config/TemplateAsset.h"
#include "platform/render/components/ParticleEmitter.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace StructureEffects {

// Lets one-shot effects clean up after themselves and switches flames on and off. Spawn copies a
// template and passes the copy to DestroyWhenDone, which uses the time worked out here as its
// delay.
float Lifetime(const platform::SceneObject& effect) {
  const auto emitters = effect.GetComponentsInChildren<platform::ParticleEmitter>(true);
  if (emitters.empty()) return 1.0f;
  float longest = 0.0f;
  for (const platform::ParticleEmitter* emitter : emitters) {
    // The upper start lifetime counts: a duration of 2 with lifetimes from 0.5 to 1.5 gives 3.5
    // seconds, and the slowest emitter decides the result.
    const float lifetime = std::max(emitter->m_StartLifetimeMin, emitter->m_StartLifetimeMax);
    longest = std::max(longest, emitter->m_Duration + lifetime);
  }
  return longest;
}

void DestroyWhenDone(platform::SceneObject& effect) {
  platform::Destroy(effect, Lifetime(effect));
}

platform::SceneObject* Spawn(const TemplateAsset& effect, glm::vec3 position, glm::quat rotation) {
  if (!effect) return nullptr;
  platform::SceneObject* copy = platform::Instantiate(*effect.Get(), position, rotation);
  // The destruction is already scheduled when the caller gets the pointer, so it must not be kept
  // beyond the effect's lifetime.
  if (copy != nullptr) DestroyWhenDone(*copy);
  return copy;
}

void StartFlames(platform::ParticleEmitter* flames) {
  if (flames == nullptr) return;
  // The object is switched on before playing; StopFlames undoes the two steps in reverse order.
  flames->gameObject().SetActive(true);
  flames->Play();
}

void StopFlames(platform::ParticleEmitter* flames) {
  if (flames == nullptr) return;
  flames->Stop();
  flames->gameObject().SetActive(false);
}

}  // namespace StructureEffects
