/// @file PanningLine: keeps a line's length in its material, for a texture that scrolls along it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class LineRenderer;
}

/// After each frame's updates, sums the distances between consecutive points of the line on its
/// object (x and y only, unless m_3D) into m_Length and writes it to the line's own material as
/// "_LineLength", so a scrolling texture keeps its speed however long the line is.
class PanningLine : public platform::Component {
 public:
  /// The material property that receives the length.
  static constexpr const char* c_LineLengthProperty = "_LineLength";

  /// Takes the line renderer of its object and gives it a material of its own.
  void Awake() override;
  void LateUpdate() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// Measure in x, y and z instead of x and y.
  bool m_3D = false;
  /// Run time: the length last measured, in the line's units.
  float m_Length = 0.0f;

 private:
  platform::Ref<platform::LineRenderer> m_LineRenderer;
};
