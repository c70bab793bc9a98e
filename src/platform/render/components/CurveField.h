/// @file Curves as component fields: a list of keys, each [time, value] or [time, value, in, out].
#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/scene/FieldTraits.h"

#include <vector>

namespace platform {

/// Keys without tangents are flat ([time, value] reads as zero slopes); wrap modes are not saved
/// (renderer curves are read inside 0..1 only).
template <>
struct FieldTraits<AnimationCurve> : PlainFieldTraits<AnimationCurve> {
  static std::string TypeName() { return "curve"; }
  static nlohmann::json ToJson(const AnimationCurve& curve, const FieldContext&) {
    nlohmann::json out = nlohmann::json::array();
    for (const Keyframe& key : curve.keys()) {
      out.push_back({detail::FloatJson(key.time), detail::FloatJson(key.value),
                     detail::FloatJson(key.inTangent), detail::FloatJson(key.outTangent)});
    }
    return out;
  }
  static bool FromJson(const nlohmann::json& json, AnimationCurve& curve, const FieldContext&,
                       std::string& error) {
    if (!json.is_array()) {
      error = "needs a list of keys [time, value] or [time, value, in, out]";
      return false;
    }
    std::vector<Keyframe> keys;
    for (const nlohmann::json& entry : json) {
      float parts[4] = {0.0f, 0.0f, 0.0f, 0.0f};
      if (!detail::FloatsFromJson(entry, parts, 2, 4, error)) {
        error = "has a key that " + error;
        return false;
      }
      keys.emplace_back(parts[0], parts[1], parts[2], parts[3]);
    }
    curve.SetKeys(std::move(keys));
    return true;
  }
};

}  // namespace platform
