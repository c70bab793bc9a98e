/// @file UVScrolling: a material whose picture slides steadily (water, a conveyor, drifting haze).
#pragma once

#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

#include <memory>

namespace platform {
class Material;
}

/// Each frame moves the main picture's offset of its material by m_OffsetScrollingSpeed × the
/// frame's time. The material is shared: every renderer drawing with it scrolls together. The
/// offset stays within (−1, 1) on each axis: a component past 1 is brought back by 1 towards 0,
/// which a repeating picture does not show.
class UVScrolling : public platform::Component {
 public:
  void Update() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// The offset after `seconds` from `offset`.
  static glm::vec2 Advance(glm::vec2 offset, glm::vec2 speed, float seconds);

  std::shared_ptr<platform::Material> m_Mat;
  /// Texture units per second.
  glm::vec2 m_OffsetScrollingSpeed{0.0f};
};
