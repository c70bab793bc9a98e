#include "core/config/ZoningColor.h"

#include "core/config/ConfigFields.h"
#include "platform/scene/FieldList.h"

void ZoningColor::DescribeFields(platform::FieldList& fields) { fields.Add("m_Colors", m_Colors); }
