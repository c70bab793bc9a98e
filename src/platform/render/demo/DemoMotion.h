/// @file A demo mover: glides its object along a figure of eight, so a trail has a path to draw.
#pragma once

#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

namespace platform {

/// Places its object each frame at centre + (size.x sin ωt, size.y sin 2ωt), ω = 2π / period,
/// in game time: a smooth loop that crosses itself once, seen from far it reads as a bird's flight.
class DemoMotion : public Component {
 public:
  void Update() override;
  void DescribeFields(FieldList& fields) override;

  /// Where the object is at game time `time`.
  glm::vec2 PositionAt(float time) const;

  glm::vec2 m_Centre{0.0f};
  glm::vec2 m_Size{1.0f, 0.5f};
  /// Seconds per loop.
  float m_Period = 4.0f;
};

}  // namespace platform
