/*
 * Registers the component that stores a screen's title and lists the text as a field.
 */
#include "core/screens/ScreenTitle.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

REGISTER_COMPONENT(ScreenTitle);

void ScreenTitle::DescribeFields(platform::FieldList& fields) { fields.Add("m_Text", m_Text); }
