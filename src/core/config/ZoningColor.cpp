/*
 * Exposes the gradient's colour list to the field system under the key "m_Colors".
 */
#include "core/config/ZoningColor.h"

#include "platform/scene/CurveField.h"
#include "platform/scene/ColorField.h"
#include "platform/scene/FieldList.h"

void ZoningColor::DescribeFields(platform::FieldList& fields) { fields.Add("m_Colors", m_Colors); }
