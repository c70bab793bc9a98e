/// @file CollectibleConfig fields.
#include "packages/meta/collectibles/CollectibleConfig.h"

#include "packages/meta/collectibles/CollectibleProgress.h"
#include "platform/scene/ColorField.h"
#include "platform/scene/FieldList.h"

namespace Korvan::Meta::Collectibles {

// Binds the fields every kind shares to their stored names and makes the blank progress that goes
// with a configuration; the derived kinds call this first and then add their own fields.
void CollectibleConfig::DescribeFields(platform::FieldList& fields) {
  Data::Config::DescribeFields(fields);
  fields.Add("tags", tags);
  fields.Add("sprite", sprite);
  fields.Add("color", color);
  fields.Add("maxAmount", maxAmount);
}

std::shared_ptr<Data::Progress> CollectibleConfig::CreateProgress() const {
  return std::make_shared<CollectibleProgress>();
}

}  // namespace Korvan::Meta::Collectibles
