/// @file Shared layout group behaviour.
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace platform::ui {

// Provides what the concrete layout groups share: choosing which children take part, measuring the
// padded room, aligning a block of content and writing a child's rectangle. Placement only sets
// the child's fields; its RectTransform works out the new rectangle when next read.
void RectOffset::DescribeFields(FieldList& fields) {
  fields.Add("left", left);
  fields.Add("right", right);
  fields.Add("top", top);
  fields.Add("bottom", bottom);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  const SceneObject& object = gameObject();
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = object.GetChildAt(i);
    if (!child.activeInHierarchy()) continue;
    RectTransform* rect = child.GetComponent<RectTransform>();
    if (rect != nullptr && !IgnoresLayout(*rect)) children.push_back(rect);
  }
  return children;
}

float LayoutGroup::SizeAlong(int axis) const {
  const RectTransform* rect = GetComponent<RectTransform>();
  return rect != nullptr ? rect->canvasRect().size[axis] : 0.0f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
  const float inner = SizeAlong(axis) - PaddingAlong(axis);
  // With size 300, padding 10 on both sides, content of 100 and a fraction of 0.5, the start is 10
  // + 180 * 0.5 = 100. Content too large makes the difference negative, so a fraction above zero
  // starts it before the padding.
  return PaddingStart(axis) + (inner - required) * AnchorFraction(m_ChildAlignment)[axis];
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  // Anchored at the group's left (x) or top (y) edge; y positions count downwards.
  const float anchor = axis == 0 ? 0.0f : 1.0f;
  child.m_AnchorMin[axis] = anchor;
  child.m_AnchorMax[axis] = anchor;
  child.m_SizeDelta[axis] = size;
  // The anchored position locates the pivot, not the edge. For position 10, size 40 and a pivot of
  // 0.5, x becomes 30 and y becomes -30.
  child.m_AnchoredPosition[axis] =
      axis == 0 ? position + size * child.m_Pivot.x : -position - size * (1.0f - child.m_Pivot.y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
  // The size is read before the anchors are overwritten, so a stretched child keeps its present
  // size as a fixed number.
  SetChildAlongAxis(child, axis, position, child.canvasRect().size[axis]);
}

void LayoutGroup::DescribeFields(FieldList& fields) {
  fields.Add("m_Padding", m_Padding);
  fields.Add("m_ChildAlignment", m_ChildAlignment);
}

}  // namespace platform::ui
