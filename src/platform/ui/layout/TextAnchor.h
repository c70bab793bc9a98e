/// @file Nine-way alignment inside a rectangle, shared by text and layout groups.
#pragma once

#include "platform/scene/FieldTraits.h"

#include <glm/vec2.hpp>

#include <utility>

namespace platform::ui {

/// Where content sits inside its box: upper/middle/lower by left/center/right.
enum class TextAnchor {
  UPPER_LEFT,
  UPPER_CENTER,
  UPPER_RIGHT,
  MIDDLE_LEFT,
  MIDDLE_CENTER,
  MIDDLE_RIGHT,
  LOWER_LEFT,
  LOWER_CENTER,
  LOWER_RIGHT,
};

/// The anchor as fractions of the free space: x 0 left .. 1 right, y 0 top .. 1 bottom.
inline glm::vec2 AnchorFraction(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace platform::ui

template <>
struct platform::EnumNames<platform::ui::TextAnchor> {
  using E = platform::ui::TextAnchor;
  static constexpr std::pair<E, const char*> c_Values[] = {
      {E::UPPER_LEFT, "UPPER_LEFT"},       {E::UPPER_CENTER, "UPPER_CENTER"},
      {E::UPPER_RIGHT, "UPPER_RIGHT"},     {E::MIDDLE_LEFT, "MIDDLE_LEFT"},
      {E::MIDDLE_CENTER, "MIDDLE_CENTER"}, {E::MIDDLE_RIGHT, "MIDDLE_RIGHT"},
      {E::LOWER_LEFT, "LOWER_LEFT"},       {E::LOWER_CENTER, "LOWER_CENTER"},
      {E::LOWER_RIGHT, "LOWER_RIGHT"},
  };
};
