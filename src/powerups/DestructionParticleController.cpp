/*
 * Listens to the blast signal from Awake to OnDestroy and turns a destroyed collider's bounds into
 * particles. The effects are shared by all blasts and moved from place to place, and they draw on
 * one particle budget that starts afresh when the frame number changes.
 */
#include "powerups/DestructionParticleController.h"

#include "platform/physics/colliders/Collider2D.h"
#include "platform/render/components/ParticleEmitter.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "powerups/DestructionUtility.h"

#include <algorithm>
#include <cmath>

void DestructionParticleController::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_DestructionFXs", m_DestructionFXs);
  fields.Add("m_FXEmissionMultiplier", m_FXEmissionMultiplier);
}

void DestructionParticleController::Awake() {
  m_ExplodeToken = DestructionUtility::EventOnExplode().Subscribe(
      [this](platform::Collider2D& collider) { OnExplode(collider); });
}

void DestructionParticleController::OnDestroy() { m_ExplodeToken.Reset(); }

int DestructionParticleController::DebrisCount(float width, float height, int burstCount) const {
  // A 4 × 1 collider with a burst of 10 and a multiplier of 0.5 gives 20.
  const double count = std::ceil(static_cast<double>(width) * height * burstCount * m_FXEmissionMultiplier);
  // Written as a negation so that NaN gives 0 too.
  if (!(count > 0.0)) return 0;
  // Capped while still a double, as a value too large for int must not reach the cast.
  return static_cast<int>(std::min<double>(count, c_MaxDebrisPerFrame));
}

void DestructionParticleController::OnExplode(platform::Collider2D& collider) {
  if (m_Frame != platform::Time::frameCount) {
    m_Frame = platform::Time::frameCount;
    m_EmittedThisFrame = 0;
  }
  const platform::Bounds2D bounds = collider.bounds();
  const glm::vec2 size = bounds.size();
  for (const platform::Ref<platform::ParticleEmitter>& ref : m_DestructionFXs) {
    platform::ParticleEmitter* fx = ref.Get();
    if (fx == nullptr) continue;
    const int burst = fx->m_Bursts.empty() ? 0 : fx->m_Bursts.front().count;
    // Effects earlier in the list take their share first: after 150 particles, one asking for 100
    // gets the 50 left.
    const int count = std::min(DebrisCount(size.x, size.y, burst), c_MaxDebrisPerFrame - m_EmittedThisFrame);
    if (count <= 0) continue;
    fx->transform().SetPosition(glm::vec3(bounds.center(), fx->transform().position().z));
    fx->m_Radius = 0.5f * std::max(size.x, size.y);
    fx->Emit(count);
    m_EmittedThisFrame += count;
  }
}
