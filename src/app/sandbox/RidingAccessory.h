/// @file RidingAccessory: the sandbox's accessory, a badge that rides on its node.
#pragma once

#include "structure/accessories/NodeAccessory.h"

#include <glm/vec2.hpp>

namespace app {

/// Shows what a dispenser gives: once attached, it stays upright at m_Offset above its node as
/// the node sways and rolls, and goes when the node goes. The level's own accessories
/// (balloons) bring their own movement.
class RidingAccessory : public NodeAccessory {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void AttachToBall(Ball& ball) override;
  void LateUpdate() override;

  /// Where it sits relative to its node's centre, in units.
  glm::vec2 m_Offset{0.0f, 0.45f};

 private:
  void Follow();
  bool m_Riding = false;
};

}  // namespace app
