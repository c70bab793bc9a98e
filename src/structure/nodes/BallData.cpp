/// @file BallData fields.
#include "structure/nodes/BallData.h"

#include "platform/scene/FieldList.h"

// Exposes a node's offset, frozen flag and accessory template as named fields.
void BallData::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Pos", m_Pos);
  fields.Add("m_Fixed", m_Fixed);
  fields.Add("m_Accessory", m_Accessory);
}
