/// @file Layer masks as component fields: written as the list of layer names, read from names or
/// from the mask's bits as a whole number.
#pragma once

#include "platform/physics/layers/LayerMask.h"
#include "platform/scene/FieldTraits.h"

namespace platform {

/// Names keep templates readable and survive renumbering of layers; a layer without a name is
/// written as its index. On reading, an unknown name is logged and left out of the mask.
template <>
struct FieldTraits<LayerMask> : PlainFieldTraits<LayerMask> {
  static std::string TypeName() { return "layer mask"; }
  static nlohmann::json ToJson(const LayerMask& value, const FieldContext& ctx);
  static bool FromJson(const nlohmann::json& json, LayerMask& value, const FieldContext& ctx,
                       std::string& error);
};

}  // namespace platform
