/// @file ZoningSet fields.
#include "level/zoning/ZoningSet.h"

#include "platform/assets/AssetField.h"
#include "platform/log/Log.h"
#include "platform/render/components/SplineShapeProfile.h"
#include "platform/scene/FieldList.h"

// Adds the two terrain looks to the fields the base ZoningColor describes, and warns when either
// is unset.
void ZoningSet::DescribeFields(platform::FieldList& fields) {
  ZoningColor::DescribeFields(fields);
  fields.Add("m_ProceduralSpriteshape", m_ProceduralSpriteshape);
  fields.Add("m_ManualSpriteshape", m_ManualSpriteshape);
}

// One missing look is enough for the warning, and the set stays in use: SelectZoning checks the
// manual look for null itself.
void ZoningSet::OnValidate() {
  if (m_ProceduralSpriteshape == nullptr || m_ManualSpriteshape == nullptr) {
    platform::Log::Warning("ZoningSet '{}' lacks a terrain look (m_ProceduralSpriteshape or m_ManualSpriteshape): those pieces keep their own",
                           GetPath());
  }
}
