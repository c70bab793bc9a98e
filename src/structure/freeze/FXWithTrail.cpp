/// @file FXWithTrail: launching and switching off a pooled effect.
#include "structure/freeze/FXWithTrail.h"

#include "platform/render/components/ParticleEmitter.h"
#include "platform/render/components/TrailRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

// Restarts a reusable effect at a new pose and hands out a lease number for that use.
REGISTER_COMPONENT(FXWithTrail);

void FXWithTrail::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_FX", m_FX);
  fields.Add("m_Trail", m_Trail);
}

std::uint32_t FXWithTrail::Launch(glm::vec3 position, glm::quat rotation) {
  // A holder that kept lease 4 no longer matches once this makes it 5, so it can tell that the
  // effect has passed to another user.
  ++m_Lease;
  gameObject().SetActive(true);
  transform().SetPosition(position);
  transform().SetRotation(rotation);
  if (platform::ParticleEmitter* fx = m_FX.Get()) {
    for (platform::ParticleEmitter* emitter :
         fx->gameObject().GetComponentsInChildren<platform::ParticleEmitter>(true)) {
      emitter->Clear();
      emitter->Play();
    }
  }
  // Cleared after the move, so that points from the old place are not joined to the new one.
  if (platform::TrailRenderer* trail = m_Trail.Get()) trail->Clear();
  return m_Lease;
}

void FXWithTrail::SwitchOff() {
  gameObject().SetActive(false);
}
