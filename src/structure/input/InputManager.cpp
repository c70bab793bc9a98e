/// @file InputManager's authored settings.
#include "structure/input/InputManager.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

REGISTER_COMPONENT(InputManager);

void InputManager::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_InputType", m_InputType);
  fields.Add("m_SpamDelay", m_SpamDelay);
}
