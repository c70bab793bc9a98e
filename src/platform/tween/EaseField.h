/// @file EaseField: eases as authored fields, saved by name ("IN_OUT_SINE").
#pragma once

#include "platform/scene/FieldTraits.h"
#include "platform/tween/Ease.h"

#include <array>
#include <cstddef>
#include <utility>

/// The field names are the ease names data files use (c_EaseNames), paired with their eases.
template <>
struct platform::EnumNames<platform::Ease> {
  static constexpr auto c_Values = [] {
    std::array<std::pair<platform::Ease, const char*>, platform::c_EaseNames.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
      values[i] = {static_cast<platform::Ease>(i), platform::c_EaseNames[i]};
    }
    return values;
  }();
};
