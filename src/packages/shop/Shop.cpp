/// @file Shop facade.
#include "packages/shop/Shop.h"

namespace Korvan::Shop {

const Item* Shop::GetSelectedItem(int categoryIndex) {
  // No model is built yet (IsInit is false), so no category has an item in use.
  (void)categoryIndex;
  return nullptr;
}

}  // namespace Korvan::Shop
