/// @file Row and column arrangement.
#include "platform/ui/layout/LinearLayoutGroup.h"

#include "platform/math/Mathf.h"
#include "platform/scene/FieldList.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>

namespace platform::ui {

// Arranges children in a row or column and measures the result for its own parent. ChildSizes
// supplies min, preferred and flexible sizes to both the measuring in CalculateSizes and the
// placing in ArrangeAlong and ArrangeAcross, so the two agree. Along the main axis the sizes add
// up; across it the largest child decides.
LayoutSizes LinearLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
  LayoutSizes sizes;
  if (Controls(axis)) {
    sizes = GetLayoutSizes(child, axis);
  } else {
    // Equal min and preferred sizes keep an uncontrolled child from being counted as shrinkable.
    sizes.min = sizes.preferred = child.canvasRect().size[axis];
  }
  // Forced expansion gives a share of at least 1, but a larger flexible size of the child's own is
  // kept.
  if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

LayoutSizes LinearLayoutGroup::CalculateSizes(int axis) {
  const std::vector<RectTransform*> children = LayoutChildren();
  LayoutSizes total;
  const bool along = axis == MainAxis();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const LayoutSizes child = ChildSizes(*children[i], axis);
    if (along) {
      // Gaps lie only between children, so three children add two.
      const float gap = i > 0 ? m_Spacing : 0.0f;
      total.min += child.min + gap;
      total.preferred += child.preferred + gap;
      total.flexible += child.flexible;
    } else {
      total.min = std::max(total.min, child.min);
      total.preferred = std::max(total.preferred, child.preferred);
      total.flexible = std::max(total.flexible, child.flexible);
    }
  }
  total.min += PaddingAlong(axis);
  total.preferred = std::max(total.preferred + PaddingAlong(axis), total.min);
  return total;
}

void LinearLayoutGroup::ApplyLayout() {
  const std::vector<RectTransform*> children = LayoutChildren();
  // Width goes first because a child's height may depend on it, as a flexible grid's does.
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == MainAxis()) {
      ArrangeAlong(children, axis);
    } else {
      ArrangeAcross(children, axis);
    }
  }
}

void LinearLayoutGroup::ArrangeAcross(const std::vector<RectTransform*>& children, int axis) {
  const float size = SizeAlong(axis);
  const float inner = size - PaddingAlong(axis);
  const float alignment = AnchorFraction(m_ChildAlignment)[axis];
  for (RectTransform* child : children) {
    const LayoutSizes sizes = ChildSizes(*child, axis);
    // A flexible child may use all the inner room, others stop at preferred. With inner room 180,
    // min 50 and preferred 100, the space is 180 or 100; with inner room 30 it is 50 and
    // overflows. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    const float space = std::clamp(
        inner, sizes.min, std::max(sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred));
    const float start = StartOffset(axis, space);
    if (Controls(axis)) {
      SetChildAlongAxis(*child, axis, start, space);
    } else {
      // The child keeps its size and is aligned within the space it was allotted.
      SetChildAlongAxis(*child, axis, start + (space - child->canvasRect().size[axis]) * alignment);
    }
  }
}

void LinearLayoutGroup::ArrangeAlong(const std::vector<RectTransform*>& children, int axis) {
  const float size = SizeAlong(axis);
  const LayoutSizes total = CalculateSizes(axis);
  const float alignment = AnchorFraction(m_ChildAlignment)[axis];
  float position = PaddingStart(axis);
  float perFlexible = 0.0f;
  // The totals already include padding, so they are compared with the full size rather than the
  // inner one.
  const float surplus = size - total.preferred;
  if (surplus > 0.0f) {
    if (total.flexible == 0.0f) {
      // Nobody can absorb the surplus, so the whole block is aligned; padding is taken off because
      // StartOffset adds it itself.
      position = StartOffset(axis, total.preferred - PaddingAlong(axis));
    } else {
      // A surplus of 120 over flexible sizes 1 and 2 gives 40 per unit, so the children grow by 40
      // and 80.
      perFlexible = surplus / total.flexible;
    }
  }
  // Short of room, every child shrinks the same fraction of the way from preferred to min.
  const float towardsPreferred =
      total.min != total.preferred
          ? Mathf::Clamp01((size - total.min) / (total.preferred - total.min))
          : 1.0f;
  for (RectTransform* child : children) {
    const LayoutSizes sizes = ChildSizes(*child, axis);
    // If the group is 150 with totals of min 100 and preferred 200, the fraction is 0.5, and a
    // child with min 20 and preferred 60 gets 40.
    const float childSize =
        Mathf::Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perFlexible;
    if (Controls(axis)) {
      SetChildAlongAxis(*child, axis, position, childSize);
    } else {
      SetChildAlongAxis(*child, axis,
                        position + (childSize - child->canvasRect().size[axis]) * alignment);
    }
    // The step uses the allotted size, even when an uncontrolled child is smaller or larger than
    // that.
    position += childSize + m_Spacing;
  }
}

void LinearLayoutGroup::DescribeFields(FieldList& fields) {
  LayoutGroup::DescribeFields(fields);
  fields.Add("m_Spacing", m_Spacing);
  fields.Add("m_ChildControlWidth", m_ChildControlWidth);
  fields.Add("m_ChildControlHeight", m_ChildControlHeight);
  fields.Add("m_ChildForceExpandWidth", m_ChildForceExpandWidth);
  fields.Add("m_ChildForceExpandHeight", m_ChildForceExpandHeight);
}

}  // namespace platform::ui
