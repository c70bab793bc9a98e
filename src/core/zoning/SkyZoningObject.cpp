/// @file SkyZoningObject: the delayed start of a sky object's clip.
#include "core/zoning/SkyZoningObject.h"

#include "platform/log/Log.h"
#include "platform/render/components/LoopAnimation.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

#include <cmath>

// Counts down a real-time delay in Update and then plays the clip found below the object;
// Initialize arms the countdown and needs Awake to have found the clip first.
REGISTER_COMPONENT(SkyZoningObject);

bool SkyZoningObject::EnsureRegistered() {
  if (!platform::ComponentRegistry::IsRegistered("SkyZoningObject"))
    platform::ComponentRegistry::Register<SkyZoningObject>("SkyZoningObject");
  return true;
}

void SkyZoningObject::Awake() {
  m_Animation = gameObject().GetComponentInChildren<platform::LoopAnimation>(true);
  // The negated test also catches NaN, which fails every ordered comparison.
  if (!(m_Size > 0.0f) || !std::isfinite(m_Size)) {
    platform::Log::Warning("{} [SkyZoningObject]: m_Size {} is not a positive height; its band steps over it by its margin only",
                           gameObject().GetName(), m_Size);
    m_Size = 0.0f;
  }
}

void SkyZoningObject::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Size", m_Size);
}

void SkyZoningObject::Initialize(float delay) {
  // NaN and infinity both become 0, so the clip plays inside this call.
  m_Delay = std::isfinite(delay) ? delay : 0.0f;
  m_Waiting = true;
  if (m_Delay <= 0.0f) {
    m_Waiting = false;
    Play();
  }
}

void SkyZoningObject::Update() {
  if (!m_Waiting) return;
  // Real time: a slowed or paused game still lets the sky start.
  m_Delay -= platform::Time::unscaledDeltaTime;
  // A delay of 0.05 at 0.02 a frame leaves 0.03, 0.01, then -0.01, so the clip plays on the third
  // update.
  if (m_Delay > 0.0f) return;
  m_Waiting = false;
  Play();
}

void SkyZoningObject::Play() {
  platform::LoopAnimation* animation = m_Animation.Get();
  if (animation != nullptr && animation->HasClip()) animation->Play();
}
