/// @file BallData: one node of an authored shape.
#pragma once

#include "core/config/TemplateAsset.h"

#include <glm/vec2.hpp>

namespace platform {
class FieldList;
}

/// A node of a starting shape: where it sits relative to the shape's origin, whether it starts
/// frozen, and the accessory it carries, if any.
struct BallData {
  BallData() = default;
  BallData(float x, float y, bool fixed) : m_Pos(x, y), m_Fixed(fixed) {}

  void DescribeFields(platform::FieldList& fields);

  /// Units, relative to the shape's origin.
  glm::vec2 m_Pos{0.0f};
  /// The node starts frozen.
  bool m_Fixed = false;
  /// Template of a NodeAccessory; empty for none.
  TemplateAsset m_Accessory;
};
