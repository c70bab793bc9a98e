/*
 * Maps the preference table to a versioned JSON document and back, with one object per value type
 * so that each value's type survives the trip. Encode sorts entries into those objects; Decode
 * checks the version, then runs a type-specific decoder over each object in turn. Problems travel
 * as text, an empty string meaning success, and the first one stops the decoding. The result is
 * all or nothing: a failed Decode leaves the table empty.
 */
#include "platform/persist/PrefsDocument.h"

#include <fmt/format.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace platform {
namespace {

constexpr const char* c_IntTable = "ints";
constexpr const char* c_FloatTable = "floats";
constexpr const char* c_StringTable = "strings";

// JSON has no literals for NaN or infinity, so they are stored as strings that DecodeFloat
// recognises. Other values widen to double exactly, so narrowing them on load gives the same
// float.
nlohmann::json EncodeFloat(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return static_cast<double>(value);
}

std::optional<PrefValue> DecodeInt(const nlohmann::json& value) {
  // Unsigned values are checked first because reading one above the int64 range as signed would
  // wrap: 2^64 - 1 would come out as -1 and pass the range test. Here 2147483648 is refused, being
  // one more than INT_MAX.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
    return static_cast<int>(n);
  }
  // A number written with a fraction, even 3.0, is a float to the parser and is refused.
  if (!value.is_number_integer()) return std::nullopt;
  const auto n = value.get<std::int64_t>();
  if (n < INT_MIN || n > INT_MAX) return std::nullopt;
  return static_cast<int>(n);
}

std::optional<PrefValue> DecodeFloat(const nlohmann::json& value) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (text == "inf") return std::numeric_limits<float>::infinity();
    if (text == "-inf") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
  }
  // Integers are accepted too, so a hand-written 1 loads as 1.0f.
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // Converting a double outside float's range is undefined, so such a file is refused.
  if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(FLT_MAX)) {
    return std::nullopt;
  }
  return static_cast<float>(number);
}

std::optional<PrefValue> DecodeString(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

using Decoder = std::optional<PrefValue> (*)(const nlohmann::json&);

// Adds one object's entries to the shared table and returns the problem, or an empty string.
// Entries added before a failure stay in the table; Decode clears them.
std::string DecodeTable(const nlohmann::json& document, const char* name, Decoder decode,
                        PrefTable& table) {
  const auto found = document.find(name);
  // An absent table counts as empty, not as an error.
  if (found == document.end()) return {};
  if (!found->is_object()) return fmt::format("'{}' is not an object", name);
  for (const auto& [key, value] : found->items()) {
    std::optional<PrefValue> decoded = decode(value);
    if (!decoded) return fmt::format("'{}' in '{}' has a value of the wrong type", key, name);
    // Keys are unique within a JSON object, so a failed emplace means an earlier table already
    // used the key. Accepting it would leave the key's type ambiguous.
    if (!table.emplace(key, std::move(*decoded)).second) {
      return fmt::format("'{}' appears in more than one table", key);
    }
  }
  return {};
}

std::string CheckVersion(const nlohmann::json& document) {
  const auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer()) {
    return "it has no integer 'version'";
  }
  const auto number = version->get<std::int64_t>();
  // A newer game may have written fields this one would lose; older versions would be migrated
  // here, and there are none yet.
  if (number != PrefsDocument::c_Version) {
    return fmt::format("version {} is not the {} this game reads", number,
                       PrefsDocument::c_Version);
  }
  return {};
}

}  // namespace

nlohmann::json PrefsDocument::Encode(const PrefTable& table) {
  // The three objects are created up front, so they appear in the document even when they hold no
  // entries.
  nlohmann::json document = {{"version", c_Version},
                             {c_IntTable, nlohmann::json::object()},
                             {c_FloatTable, nlohmann::json::object()},
                             {c_StringTable, nlohmann::json::object()}};
  for (const auto& [key, value] : table) {
    if (const int* n = std::get_if<int>(&value)) {
      document[c_IntTable][key] = *n;
    } else if (const float* x = std::get_if<float>(&value)) {
      document[c_FloatTable][key] = EncodeFloat(*x);
    } else {
      document[c_StringTable][key] = std::get<std::string>(value);
    }
  }
  return document;
}

std::string PrefsDocument::Decode(const nlohmann::json& document, PrefTable& table) {
  // Clearing first keeps old entries from being mistaken for duplicates when a table is reused.
  table.clear();
  if (!document.is_object()) return "it is not a JSON object";
  std::string problem = CheckVersion(document);
  if (problem.empty()) problem = DecodeTable(document, c_IntTable, DecodeInt, table);
  if (problem.empty()) problem = DecodeTable(document, c_FloatTable, DecodeFloat, table);
  if (problem.empty()) problem = DecodeTable(document, c_StringTable, DecodeString, table);
  if (!problem.empty()) table.clear();
  return problem;
}

const char* PrefsDocument::TypeName(const PrefValue& value) {
  // The cases follow the order of the variant's alternatives, int, float, then string; reordering
  // them would make the warnings name the wrong type.
  switch (value.index()) {
    case 0:
      return "an int";
    case 1:
      return "a float";
    default:
      return "a string";
  }
}

}  // namespace platform
