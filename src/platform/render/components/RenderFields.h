/// @file How render types appear in template files and the inspector: colours as hex text,
/// curves as key lists and enums by name. Include it before describing any such field.
#pragma once

#include "platform/scene/CurveField.h"
#include "platform/render/device/RenderTypes.h"
#include "platform/render/geometry/LineGeometry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/ColorField.h"

#include <utility>

namespace platform {

template <>
struct EnumNames<BlendMode> {
  static constexpr std::pair<BlendMode, const char*> c_Values[] = {
      {BlendMode::ALPHA, "Alpha"},
      {BlendMode::ADDITIVE, "Additive"},
      {BlendMode::MULTIPLY, "Multiply"},
      {BlendMode::OPAQUE, "Opaque"}};
};

template <>
struct EnumNames<LineTextureMode> {
  static constexpr std::pair<LineTextureMode, const char*> c_Values[] = {
      {LineTextureMode::STRETCH, "Stretch"}, {LineTextureMode::TILE, "Tile"}};
};

}  // namespace platform
