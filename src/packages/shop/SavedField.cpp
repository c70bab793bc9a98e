/// @file SavedField: type checks on saved record fields.
#include "packages/shop/SavedField.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Korvan::Shop::SavedField {
namespace {

// Checks the JSON type and range of a saved value before converting it, so a damaged field becomes
// a message or an empty result rather than an exception or a wrapped number. The readers look the
// key up with Find, then either overwrite the output or append a Problem text.
const nlohmann::json* Find(const nlohmann::json& record, std::string_view key) {
  const auto it = record.find(key);
  return it == record.end() ? nullptr : &*it;
}

std::string Problem(std::string_view key, const nlohmann::json& value, std::string_view wanted) {
  return fmt::format("'{}' is {} ({}), not {}", key, value.dump(), value.type_name(), wanted);
}

}  // namespace

std::optional<int> ToInt(const nlohmann::json& value) {
  constexpr auto c_Min = std::numeric_limits<int>::min();
  constexpr auto c_Max = std::numeric_limits<int>::max();
  // Unsigned goes first because the library's is_number_integer is also true for unsigned values.
  // 3000000000 is above 2147483647 and is refused here instead of wrapping to a negative int.
  if (value.is_number_unsigned()) {
    const auto raw = value.get<std::uint64_t>();
    if (raw > static_cast<std::uint64_t>(c_Max)) return std::nullopt;
    return static_cast<int>(raw);
  }
  if (value.is_number_integer()) {
    const auto raw = value.get<std::int64_t>();
    if (raw < c_Min || raw > c_Max) return std::nullopt;
    return static_cast<int>(raw);
  }
  if (value.is_number_float()) {
    const double raw = value.get<double>();
    // The range is tested before the cast, since converting an out-of-range double to int is
    // undefined. 2.0 gives 2, while 2.5 differs from its truncation and is refused.
    if (!std::isfinite(raw) || raw != std::trunc(raw) || raw < c_Min || raw > c_Max) {
      return std::nullopt;
    }
    return static_cast<int>(raw);
  }
  return std::nullopt;
}

void ReadDouble(const nlohmann::json& record, std::string_view key, double& out,
                std::vector<std::string>& problems) {
  const nlohmann::json* value = Find(record, key);
  // A missing key is no problem: the caller's default stands and nothing is reported.
  if (value == nullptr) return;
  if (value->is_number() && std::isfinite(value->get<double>())) {
    out = value->get<double>();
  } else {
    problems.push_back(Problem(key, *value, "a finite number"));
  }
}

void ReadBool(const nlohmann::json& record, std::string_view key, bool& out,
              std::vector<std::string>& problems) {
  const nlohmann::json* value = Find(record, key);
  if (value == nullptr) return;
  if (value->is_boolean()) {
    out = value->get<bool>();
  } else {
    problems.push_back(Problem(key, *value, "true or false"));
  }
}

}  // namespace Korvan::Shop::SavedField
