/// @file The on-disk form of the preference store and its checks.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace platform {

/// One stored preference; the alternative held is its type, which never changes on reading.
using PrefValue = std::variant<int, float, std::string>;
/// Ordered by key so the file is written the same way every time.
using PrefTable = std::map<std::string, PrefValue, std::less<>>;

/// Converts the store to and from its file:
/// `{"version": 1, "ints": {key: n}, "floats": {key: x}, "strings": {key: "text"}}`.
/// Keys are JSON object keys, so any text is a key. Floats are written with enough digits to
/// read back the same bits; NaN and infinities, which JSON has no numbers for, are written as
/// the strings "nan", "inf" and "-inf".
class PrefsDocument {
 public:
  static constexpr int c_Version = 1;

  static nlohmann::json Encode(const PrefTable& table);
  /// Fills `table` and returns an empty string, or returns what is wrong with the document (a
  /// missing or unknown version, a table that is not an object, a value of the wrong type or out
  /// of range, a key in two tables) and leaves `table` empty.
  static std::string Decode(const nlohmann::json& document, PrefTable& table);
  static const char* TypeName(const PrefValue& value);
};

}  // namespace platform
