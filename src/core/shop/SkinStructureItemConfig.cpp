/// @file SkinStructureItemConfig fields.
#include "core/shop/SkinStructureItemConfig.h"

#include "platform/assets/AssetField.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/scene/FieldList.h"

REGISTER_DATA_ASSET(SkinStructureItemConfig);

void LinkConfig::DescribeFields(platform::FieldList& fields) {
  fields.Add("material", material);
  fields.Add("mode", mode);
}

void SkinStructureItemConfig::DescribeFields(platform::FieldList& fields) {
  // Adds the fields of the base item config ahead of the skin's own; without this call they would
  // be missing from the description.
  ItemConfig::DescribeFields(fields);
  fields.Add("nodeSprite", nodeSprite);
  // A nested struct that describes its own material and mode.
  fields.Add("linkConfig", linkConfig);
  fields.Add("m_NodeSize", m_NodeSize);
}
