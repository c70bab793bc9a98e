/// @file SkinWorkerItemConfig fields.
#include "core/shop/SkinWorkerItemConfig.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/scene/FieldList.h"

REGISTER_DATA_ASSET(SkinWorkerItemConfig);

void SkinWorkerItemConfig::DescribeFields(platform::FieldList& fields) {
  ItemConfig::DescribeFields(fields);
  // Order matters: SpriteFor reads this list by worker index, so reordering names changes which
  // worker wears which picture.
  fields.Add("workerSprites", workerSprites);
}
