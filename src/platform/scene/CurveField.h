/// @file Curves as fields of components and data assets: how they are cloned, saved and loaded.
#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/scene/FieldTraits.h"

#include <nlohmann/json.hpp>

#include <string>

namespace platform {

/// A curve is `{"keys": [[time, value, inTangent, outTangent], ...], "preWrapMode": "CLAMP",
/// "postWrapMode": "CLAMP"}`; a bare list of keys is accepted too. Tangents may be left out (0)
/// and may be "Infinity" or "-Infinity" for step segments, since JSON has no infinite numbers.
template <>
struct FieldTraits<AnimationCurve> : PlainFieldTraits<AnimationCurve> {
  static std::string TypeName() { return "curve"; }
  static nlohmann::json ToJson(const AnimationCurve& curve, const FieldContext& ctx);
  static bool FromJson(const nlohmann::json& json, AnimationCurve& curve, const FieldContext& ctx,
                       std::string& error);
};

}  // namespace platform
