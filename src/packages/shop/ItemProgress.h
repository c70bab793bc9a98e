/// @file ItemProgress: the player's saved progress on one shop item.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Korvan::Shop {

/// The player's progress on one item: purchases so far and whether it is the one in use. One
/// record per item config, matched by `configId`; saved in "ITEM_SAVE".
struct ItemProgress {
  int configId = 0;
  /// How many times the item was bought; starts at the config's baseValue.
  double currentValue = 0.0;
  bool isUsed = false;

  /// "currentValue {0}, isUsed {1}".
  std::string ToString() const;

  /// The saved form, fields in declaration order.
  nlohmann::ordered_json ToJson() const;
  /// Reads one saved record. A record that is not an object or has no usable `configId` is
  /// refused (nullopt); a missing field keeps its default, and a mis-typed or non-finite one
  /// does too, with what was wrong added to `problems`.
  static std::optional<ItemProgress> FromJson(const nlohmann::json& json,
                                              std::vector<std::string>& problems);

  friend bool operator==(const ItemProgress&, const ItemProgress&) = default;
};

}  // namespace Korvan::Shop
