/// @file Layout size overrides.
#include "platform/ui/layout/LayoutElement.h"

#include "platform/scene/FieldList.h"

namespace platform::ui {

// Lists the size overrides as named fields; GetLayoutSizes reads the sizes one axis at a time, and
// IgnoresLayout reads m_IgnoreLayout to drop the element from its group.
void LayoutElement::DescribeFields(FieldList& fields) {
  fields.Add("m_IgnoreLayout", m_IgnoreLayout);
  fields.Add("m_MinWidth", m_MinWidth);
  fields.Add("m_MinHeight", m_MinHeight);
  fields.Add("m_PreferredWidth", m_PreferredWidth);
  fields.Add("m_PreferredHeight", m_PreferredHeight);
  fields.Add("m_FlexibleWidth", m_FlexibleWidth);
  fields.Add("m_FlexibleHeight", m_FlexibleHeight);
}

}  // namespace platform::ui
