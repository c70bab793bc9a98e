/// @file PreSelectedItemData saved form.
#include "packages/shop/PreSelectedItem.h"

#include "packages/shop/SavedField.h"

#include <fmt/format.h>

namespace Korvan::Shop {

// Turns a page id and item id pair into a JSON record and back. Reading passes both ids through
// SavedField::ToInt, so 3.0 is read as 3 while 3.5 refuses the whole record, and the message
// quotes the record's dump.
nlohmann::ordered_json PreSelectedItemData::ToJson() const {
  nlohmann::ordered_json json;
  json["pageId"] = pageId;
  json["itemId"] = itemId;
  return json;
}

std::optional<PreSelectedItemData> PreSelectedItemData::FromJson(
    const nlohmann::json& json, std::vector<std::string>& problems) {
  if (!json.is_object()) {
    problems.push_back(fmt::format("{} is not a record", json.dump()));
    return std::nullopt;
  }
  const auto page = json.find("pageId");
  const auto item = json.find("itemId");
  const std::optional<int> pageId =
      page != json.end() ? SavedField::ToInt(*page) : std::optional<int>();
  const std::optional<int> itemId =
      item != json.end() ? SavedField::ToInt(*item) : std::optional<int>();
  // Tests presence, not value: an id of 0 is accepted.
  if (!pageId || !itemId) {
    problems.push_back(fmt::format("{} needs a whole 'pageId' and 'itemId'", json.dump()));
    return std::nullopt;
  }
  return PreSelectedItemData{*pageId, *itemId};
}

}  // namespace Korvan::Shop
