/// @file DestructionParticleController: debris where a blast destroyed something.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

#include <cstdint>
#include <vector>

namespace platform {
class Collider2D;
class ParticleEmitter;
}  // namespace platform

/// Plays debris sized to each collider a blast destroys: every effect moves to the collider's
/// bounds and emits in proportion to their area. A frame's debris is held to c_MaxDebrisPerFrame
/// particles (a blast takes at most eight colliders, all in one frame), so a blast through wide
/// platforms costs no more than a small one.
class DestructionParticleController : public platform::Component {
 public:
  static constexpr int c_MaxDebrisPerFrame = 200;

  void DescribeFields(platform::FieldList& fields) override;
  void Awake() override;
  void OnDestroy() override;

  /// Particles one effect emits for a collider of `width` × `height` whose effect bursts
  /// `burstCount` (before the frame's cap).
  int DebrisCount(float width, float height, int burstCount) const;

  std::vector<platform::Ref<platform::ParticleEmitter>> m_DestructionFXs;
  float m_FXEmissionMultiplier = 0.5f;

 private:
  void OnExplode(platform::Collider2D& collider);

  platform::SignalToken m_ExplodeToken;
  std::int64_t m_Frame = -1;
  int m_EmittedThisFrame = 0;
};
