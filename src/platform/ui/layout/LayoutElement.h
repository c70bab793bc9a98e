/// @file LayoutElement: overrides the sizes a layout group or content size fitter reads from an
/// element.
#pragma once

#include "platform/scene/Component.h"

namespace platform::ui {

/// Sizes in canvas units; a negative value leaves that size to the element (label text, a
/// group's children). Flexible sizes share out the room left over, in proportion.
class LayoutElement : public platform::Component {
 public:
  bool m_IgnoreLayout = false;
  float m_MinWidth = -1.0f;
  float m_MinHeight = -1.0f;
  float m_PreferredWidth = -1.0f;
  float m_PreferredHeight = -1.0f;
  float m_FlexibleWidth = -1.0f;
  float m_FlexibleHeight = -1.0f;

  void DescribeFields(platform::FieldList& fields) override;
};

}  // namespace platform::ui
