/// @file PowerUpSpots fields.
#include "level/powerups/PowerUpSpots.h"

#include "platform/scene/FieldList.h"

// Describes the slot's kind and candidate places, each under its member name.
void PowerUpSpots::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_PowerUpType", m_PowerUpType);
  fields.Add("m_Positions", m_Positions);
}
