/// @file Colours as component fields: written as "#RRGGBBAA" text, read from hex text or [r, g, b,
/// a].
#pragma once

#include "platform/math/Color.h"
#include "platform/scene/FieldTraits.h"

namespace platform {

/// Hex text keeps template files readable; a list of 3 or 4 numbers (0..1) is accepted too.
template <>
struct FieldTraits<Color> : PlainFieldTraits<Color> {
  static std::string TypeName() { return "color"; }
  static nlohmann::json ToJson(const Color& value, const FieldContext&) {
    return value.ToHex(true);
  }
  static bool FromJson(const nlohmann::json& json, Color& value, const FieldContext&,
                       std::string& error) {
    if (json.is_string()) {
      if (const auto parsed = Color::FromHex(json.get<std::string>())) {
        value = *parsed;
        return true;
      }
      error = "needs a colour as \"#RRGGBB\" or \"#RRGGBBAA\"";
      return false;
    }
    float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    if (!detail::FloatsFromJson(json, parts, 3, 4, error)) return false;
    value = Color(parts[0], parts[1], parts[2], parts[3]);
    return true;
  }
};

}  // namespace platform
