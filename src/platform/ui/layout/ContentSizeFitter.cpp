/// @file Fitting an element to its content.
#include "platform/ui/layout/ContentSizeFitter.h"

#include "platform/scene/FieldList.h"
#include "platform/ui/layout/LayoutUtility.h"
#include "platform/ui/layout/RectTransform.h"

namespace platform::ui {

// Resizes the object's own rectangle to the min or preferred size that GetLayoutSizes reports, one
// axis at a time. An unconstrained axis keeps its size, and without a RectTransform nothing
// happens.
void ContentSizeFitter::ApplySelfLayout() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (rect == nullptr) return;
  for (int axis = 0; axis < 2; ++axis) {
    const FitMode fit = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    if (fit == FitMode::UNCONSTRAINED) continue;
    // Sizes are read inside the loop because a flexible grid's height depends on the width just
    // set by the first round.
    const LayoutSizes sizes = GetLayoutSizes(*rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::HORIZONTAL : RectTransform::Axis::VERTICAL,
        fit == FitMode::MIN_SIZE ? sizes.min : sizes.preferred);
  }
}

void ContentSizeFitter::DescribeFields(FieldList& fields) {
  fields.Add("m_HorizontalFit", m_HorizontalFit);
  fields.Add("m_VerticalFit", m_VerticalFit);
}

}  // namespace platform::ui
