/// @file PowerUpAdditionalElements fields.
#include "level/powerups/PowerUpAdditionalElements.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

// Registers the component and describes its one field, the kind, under the key "m_PowerUpType".
REGISTER_COMPONENT(PowerUpAdditionalElements);

void PowerUpAdditionalElements::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_PowerUpType", m_PowerUpType);
}
