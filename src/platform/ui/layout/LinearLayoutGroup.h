/// @file Horizontal and vertical layout groups: children in a row or a column.
#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace platform::ui {

/// Children one after another along the main axis with m_Spacing between them, in sibling
/// order (left to right, or top to bottom). With m_ChildControl*, the group sets the child's
/// size on that axis from its layout sizes (between min and preferred when room is short, plus
/// a share of the room left over by flexible size); without, children keep their own size.
/// m_ChildForceExpand* gives every child a flexible share, so they spread to fill the group.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float m_Spacing = 0.0f;
  bool m_ChildControlWidth = false;
  bool m_ChildControlHeight = false;
  bool m_ChildForceExpandWidth = true;
  bool m_ChildForceExpandHeight = true;

  LayoutSizes CalculateSizes(int axis) override;
  void ApplyLayout() override;
  void DescribeFields(platform::FieldList& fields) override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : m_Vertical(vertical) {}

 private:
  int MainAxis() const { return m_Vertical ? 1 : 0; }
  bool Controls(int axis) const { return axis == 0 ? m_ChildControlWidth : m_ChildControlHeight; }
  bool Expands(int axis) const {
    return axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
  }
  LayoutSizes ChildSizes(RectTransform& child, int axis) const;
  void ArrangeAcross(const std::vector<RectTransform*>& children, int axis);
  void ArrangeAlong(const std::vector<RectTransform*>& children, int axis);

  bool m_Vertical;
};

/// Children in a row, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

/// Children in a column, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace platform::ui
