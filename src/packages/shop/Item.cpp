/// @file Item accessors.
#include "packages/shop/Item.h"

namespace Korvan::Shop {

namespace {
// Accessors that return references into the item's config, or to these shared empty objects when
// it has none, so no reference is to a temporary.
const std::string c_NoText;
const std::vector<Label> c_NoTags;
}  // namespace

const std::string& Item::Name() const {
  return config ? config->name : c_NoText;
}

const std::vector<Label>& Item::Tags() const {
  return config ? config->tags : c_NoTags;
}

const std::string& Item::Icon() const {
  return config ? config->icon : c_NoText;
}

}  // namespace Korvan::Shop
