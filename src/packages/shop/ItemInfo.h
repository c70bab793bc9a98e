/// @file ItemInfo: where an item of the model sits: its page and category.
#pragma once

namespace Korvan::Shop {

struct Item;
struct Page;
struct Category;

/// One item of the model with its page and category. The pointers are into the model, which
/// keeps them valid for the run.
struct ItemInfo {
  Item* item = nullptr;
  const Category* category = nullptr;
  const Page* page = nullptr;
  /// Index of the category in the model's list.
  int categoryIndex = -1;
  int pageId = 0;
};

}  // namespace Korvan::Shop
