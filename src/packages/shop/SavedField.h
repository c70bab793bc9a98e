/// @file Reading the fields of the shop's saved records, which come from files the player's
/// device may have damaged.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvan::Shop::SavedField {

/// A whole number that fits an int: an integer, or a number with no fraction (1.0 is 1).
std::optional<int> ToInt(const nlohmann::json& value);

/// Reads `record[key]` into `out`. Missing: `out` is left as it is. Present but unusable (wrong
/// type, out of range, not finite): `out` is left as it is and the problem is appended.
void ReadDouble(const nlohmann::json& record, std::string_view key, double& out,
                std::vector<std::string>& problems);
void ReadBool(const nlohmann::json& record, std::string_view key, bool& out,
              std::vector<std::string>& problems);

}  // namespace Korvan::Shop::SavedField
