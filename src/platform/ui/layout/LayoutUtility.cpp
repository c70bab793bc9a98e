/// @file Layout size queries.
#include "platform/ui/layout/LayoutUtility.h"

#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/Label.h"

#include <algorithm>

namespace platform::ui {

// Answers what an element asks of its parent's layout along one axis. An active group is measured
// first, a label only if there is no such group, and a LayoutElement then overrides the result.
// Groups may call back here for their children, so nested groups are measured recursively.
LayoutSizes GetLayoutSizes(RectTransform& element, int axis) {
  LayoutSizes sizes;
  if (LayoutGroup* group = element.GetComponent<LayoutGroup>();
      group != nullptr && group->isActiveAndEnabled()) {
    sizes = group->CalculateSizes(axis);
  } else if (Label* label = element.GetComponent<Label>();
             label != nullptr && label->isActiveAndEnabled()) {
    sizes.preferred = label->GetPreferredSize()[axis];
  }
  if (const LayoutElement* override = element.GetComponent<LayoutElement>();
      override != nullptr && override->enabled()) {
    const float min = axis == 0 ? override->m_MinWidth : override->m_MinHeight;
    const float preferred = axis == 0 ? override->m_PreferredWidth : override->m_PreferredHeight;
    const float flexible = axis == 0 ? override->m_FlexibleWidth : override->m_FlexibleHeight;
    // Each value is overridden separately, and zero counts as a real override.
    if (min >= 0.0f) sizes.min = min;
    if (preferred >= 0.0f) sizes.preferred = preferred;
    if (flexible >= 0.0f) sizes.flexible = flexible;
  }
  // Done after the overrides, which can break the order: a label preferring 40 with a min width
  // override of 60 ends up preferring 60.
  sizes.preferred = std::max(sizes.preferred, sizes.min);
  return sizes;
}

bool IgnoresLayout(const RectTransform& element) {
  const LayoutElement* override = element.GetComponent<LayoutElement>();
  return override != nullptr && override->enabled() && override->m_IgnoreLayout;
}

}  // namespace platform::ui
