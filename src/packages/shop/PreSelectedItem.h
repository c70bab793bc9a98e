/// @file PreSelectedItem: the item a page's next purchase unlocks, in the model and as saved.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Korvan::Shop {

struct Item;
struct Page;

/// A page and the item its next purchase unlocks; no item once the page has nothing locked.
struct PreSelectedItem {
  const Page* page = nullptr;
  Item* item = nullptr;
};

/// The saved form of a pre-selection, in "PRESELECTED_ITEM_SAVE".
struct PreSelectedItemData {
  int pageId = 0;
  int itemId = 0;

  /// The saved form, fields in declaration order.
  nlohmann::ordered_json ToJson() const;
  /// Reads one saved record: both ids are needed, so a record missing either, or with one that
  /// is not a whole number, is refused (nullopt) with the reason added to `problems`.
  static std::optional<PreSelectedItemData> FromJson(const nlohmann::json& json,
                                                     std::vector<std::string>& problems);

  friend bool operator==(const PreSelectedItemData&, const PreSelectedItemData&) = default;
};

}  // namespace Korvan::Shop
