/// @file ItemProgress text and saved form.
#include "packages/shop/ItemProgress.h"

#include "packages/shop/SavedField.h"

#include <fmt/format.h>

namespace Korvan::Shop {

// Turns one progress record into text and JSON, and reads it back from JSON. Reading settles the
// id first, since a record without one is dropped; the other fields then overwrite defaults.
// Complaints are appended to the caller's list, so one list can serve many records.
std::string ItemProgress::ToString() const {
  return fmt::format("currentValue {}, isUsed {}", currentValue, isUsed);
}

nlohmann::ordered_json ItemProgress::ToJson() const {
  // An ordered_json keeps keys in the order they are added, so these assignments set the saved
  // order.
  nlohmann::ordered_json json;
  json["configId"] = configId;
  json["currentValue"] = currentValue;
  json["isUsed"] = isUsed;
  return json;
}

std::optional<ItemProgress> ItemProgress::FromJson(const nlohmann::json& json,
                                                   std::vector<std::string>& problems) {
  if (!json.is_object()) {
    problems.push_back(fmt::format("{} is not a record", json.dump()));
    return std::nullopt;
  }
  // Without its id a record belongs to no item; taking the default 0 would give it to item 0.
  const auto id = json.find("configId");
  if (id == json.end()) {
    problems.push_back(fmt::format("{} has no 'configId'", json.dump()));
    return std::nullopt;
  }
  const std::optional<int> configId = SavedField::ToInt(*id);
  if (!configId) {
    problems.push_back(fmt::format("{} has no usable 'configId'", json.dump()));
    return std::nullopt;
  }
  ItemProgress progress;
  progress.configId = *configId;
  // From here a bad field no longer costs the record: `progress` already holds 0 and false, which
  // stay when a value can't be used.
  SavedField::ReadDouble(json, "currentValue", progress.currentValue, problems);
  SavedField::ReadBool(json, "isUsed", progress.isUsed, problems);
  return progress;
}

}  // namespace Korvan::Shop
