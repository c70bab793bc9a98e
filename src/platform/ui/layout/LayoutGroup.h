/// @file LayoutGroup: the base of components that arrange their children's rectangles.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/layout/LayoutControllers.h"
#include "platform/ui/layout/LayoutUtility.h"
#include "platform/ui/layout/TextAnchor.h"

#include <vector>

namespace platform::ui {

class RectTransform;

/// Space kept free inside a group's edges, in canvas units.
struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  void DescribeFields(platform::FieldList& fields);
};

/// Arranges the active children that have a RectTransform (and do not ignore layout), in
/// sibling order, inside its own rectangle less m_Padding, during the layout pass. Children it
/// places are anchored to its top-left corner. What is left over is shared by m_ChildAlignment.
class LayoutGroup : public platform::Component, public ILayoutController {
 public:
  RectOffset m_Padding;
  TextAnchor m_ChildAlignment = TextAnchor::UPPER_LEFT;

  /// What the group asks for along an axis (0 width, 1 height), padding included.
  virtual LayoutSizes CalculateSizes(int axis) = 0;
  void DescribeFields(platform::FieldList& fields) override;

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
  float PaddingAlong(int axis) const {
    return axis == 0 ? m_Padding.horizontal() : m_Padding.vertical();
  }
  float PaddingStart(int axis) const { return axis == 0 ? m_Padding.left : m_Padding.top; }
  /// Where content of `required` size starts along an axis, measured from the left or top edge.
  float StartOffset(int axis, float required) const;
  /// The group's own size along an axis.
  float SizeAlong(int axis) const;

  /// Places a child along an axis, `position` from the group's left (x) or top (y) edge.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
  /// The same, keeping the child's size.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position);
};

}  // namespace platform::ui
