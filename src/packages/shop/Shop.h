/// @file Shop: the shop package's static facade, as far as the game reads it today.
#pragma once

#include "packages/shop/Item.h"

namespace Korvan::Shop {

/// The facade the game asks which item is in use in a category. The catalogue, its pages and
/// the save files are initialised by the shop manager; until then there is no model, nothing
/// is selected, and every object keeps the look of its own template.
class Shop {
 public:
  /// The model exists.
  static bool IsInit() { return false; }
  /// The item in use in category `categoryIndex`; nothing while the shop is not initialised or
  /// the category has none.
  static const Item* GetSelectedItem(int categoryIndex);
};

}  // namespace Korvan::Shop
