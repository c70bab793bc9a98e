/// @file IntRange: an authored pair of whole numbers, minimum and maximum.
#pragma once

#include "platform/scene/FieldTraits.h"

/// A minimum and a maximum, both whole numbers, written [min, max] in files.
struct IntRange {
  int min = 0;
  int max = 0;

  friend bool operator==(const IntRange&, const IntRange&) = default;
};

template <>
struct platform::FieldTraits<IntRange> : platform::PlainFieldTraits<IntRange> {
  static std::string TypeName() { return "int range"; }
  static nlohmann::json ToJson(const IntRange& value, const FieldContext&) {
    return nlohmann::json::array({value.min, value.max});
  }
  static bool FromJson(const nlohmann::json& json, IntRange& value, const FieldContext& ctx,
                       std::string& error) {
    if (!json.is_array() || json.size() != 2) {
      error = "needs [min, max]";
      return false;
    }
    IntRange read;
    if (!FieldTraits<int>::FromJson(json[0], read.min, ctx, error) ||
        !FieldTraits<int>::FromJson(json[1], read.max, ctx, error)) {
      return false;
    }
    value = read;
    return true;
  }
};
