/*
 * Registers the component that stores a screen's fade state and lists its three values as named
 * fields.
 */
#include "core/screens/ScreenGroup.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

REGISTER_COMPONENT(ScreenGroup);

void ScreenGroup::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Alpha", m_Alpha);
  fields.Add("m_Interactable", m_Interactable);
  fields.Add("m_BlocksRaycasts", m_BlocksRaycasts);
}
