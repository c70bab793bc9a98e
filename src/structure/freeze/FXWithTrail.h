/// @file FXWithTrail: a pooled effect made of particles and a trail that follows them.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace platform {
class ParticleEmitter;
class TrailRenderer;
}  // namespace platform

/// The glowing spark that runs along the structure while it freezes. The effect object is reused
/// many times: each use switches it on at a new place, replays its particles and wipes its trail
/// so no streak is drawn from where it was last.
class FXWithTrail : public platform::Component {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  /// Switches the object on at the pose, plays every particle emitter under m_FX (children
  /// included) from the start and clears the trail. Returns the new lease.
  std::uint32_t Launch(glm::vec3 position, glm::quat rotation);
  /// Switches the object off.
  void SwitchOff();
  /// Counts the uses: whoever holds an older lease no longer owns the effect.
  std::uint32_t Lease() const { return m_Lease; }

  platform::Ref<platform::ParticleEmitter> m_FX;
  platform::Ref<platform::TrailRenderer> m_Trail;

 private:
  std::uint32_t m_Lease = 0;
};
