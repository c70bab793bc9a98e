/*
 * Converts animation curves to and from JSON. Writing produces an object with the keys and both
 * wrap modes, while reading also takes a bare list of keys, with both modes then CLAMP. The
 * helpers return false with a message that each caller passes up, and the target curve is replaced
 * only after everything has parsed.
 */
#include "platform/scene/CurveField.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

// Both directions use this table, so a mode added here can be written and read; the error text in
// WrapFromJson lists the names separately.
constexpr std::pair<CurveWrap, const char*> c_WrapNames[] = {
    {CurveWrap::CLAMP, "CLAMP"}, {CurveWrap::LOOP, "LOOP"}, {CurveWrap::PING_PONG, "PING_PONG"}};

const char* WrapName(CurveWrap wrap) {
  for (const auto& [value, name] : c_WrapNames) {
    if (value == wrap) return name;
  }
  return "CLAMP";
}

// A value that is not a string ends in the same error as an unknown name, and wrap is then left
// unchanged.
bool WrapFromJson(const nlohmann::json& json, CurveWrap& wrap, std::string& error) {
  if (json.is_string()) {
    for (const auto& [value, name] : c_WrapNames) {
      if (json.get<std::string>() == name) {
        wrap = value;
        return true;
      }
    }
  }
  error = "needs CLAMP, LOOP or PING_PONG as its wrap mode";
  return false;
}

// Time and value must be plain numbers; only tangents may be given as infinity text. Tangents left
// out keep Keyframe's defaults, so [0, 1, 2] sets time 0, value 1 and inTangent 2 and leaves
// outTangent alone.
bool KeyFromJson(const nlohmann::json& json, Keyframe& key, std::string& error) {
  if (!json.is_array() || json.size() < 2 || json.size() > 4 || !json[0].is_number() ||
      !json[1].is_number()) {
    error = "needs [time, value] or [time, value, inTangent, outTangent]";
    return false;
  }
  key.time = json[0].get<float>();
  key.value = json[1].get<float>();
  if ((json.size() > 2 && !detail::RealFromJson(json[2], key.inTangent)) ||
      (json.size() > 3 && !detail::RealFromJson(json[3], key.outTangent))) {
    error = "has a tangent that is neither a number nor \"Infinity\" / \"-Infinity\"";
    return false;
  }
  return true;
}

bool KeysFromJson(const nlohmann::json& json, std::vector<Keyframe>& keys, std::string& error) {
  if (!json.is_array()) {
    error = "needs a list of keys";
    return false;
  }
  for (std::size_t i = 0; i < json.size(); ++i) {
    Keyframe key;
    std::string keyError;
    if (!KeyFromJson(json[i], key, keyError)) {
      // Puts the zero-based position before the message: a third entry of [0.5] reports "key 2
      // needs [time, value] or ...".
      error = "key " + std::to_string(i) + " " + keyError;
      return false;
    }
    keys.push_back(key);
  }
  return true;
}

}  // namespace

nlohmann::json FieldTraits<AnimationCurve>::ToJson(const AnimationCurve& curve,
                                                   const FieldContext&) {
  nlohmann::json keys = nlohmann::json::array();
  for (const Keyframe& key : curve.keys()) {
    // The order must match the positions KeyFromJson reads.
    keys.push_back({detail::FloatJson(key.time), detail::FloatJson(key.value),
                    detail::FloatJson(key.inTangent), detail::FloatJson(key.outTangent)});
  }
  // Each inner pair starts with a string, which makes the JSON library build an object from these
  // braces instead of an array.
  return {{"keys", std::move(keys)},
          {"preWrapMode", WrapName(curve.preWrapMode())},
          {"postWrapMode", WrapName(curve.postWrapMode())}};
}

bool FieldTraits<AnimationCurve>::FromJson(const nlohmann::json& json, AnimationCurve& curve,
                                           const FieldContext&, std::string& error) {
  std::vector<Keyframe> keys;
  CurveWrap pre = CurveWrap::CLAMP;
  CurveWrap post = CurveWrap::CLAMP;
  if (json.is_array()) {
    if (!KeysFromJson(json, keys, error)) return false;
  } else if (json.is_object()) {
    // Unknown names are refused so that a misspelt "postWrap" is reported and does not quietly
    // leave the mode at CLAMP.
    for (const auto& [name, value] : json.items()) {
      if (name != "keys" && name != "preWrapMode" && name != "postWrapMode") {
        error = "has an unknown key '" + name + "' (known: keys, preWrapMode, postWrapMode)";
        return false;
      }
    }
    // A missing "keys" counts as an empty list and is accepted.
    if (!KeysFromJson(json.value("keys", nlohmann::json::array()), keys, error)) return false;
    if (json.contains("preWrapMode") && !WrapFromJson(json["preWrapMode"], pre, error)) return false;
    if (json.contains("postWrapMode") && !WrapFromJson(json["postWrapMode"], post, error)) {
      return false;
    }
  } else {
    error = "needs a curve: {\"keys\": [[time, value, in, out], ...]} or a list of keys";
    return false;
  }
  // The assignment replaces the whole curve, wrap modes included, so the modes have to be set
  // after it.
  curve = AnimationCurve(std::move(keys));
  curve.SetPreWrapMode(pre);
  curve.SetPostWrapMode(post);
  return true;
}

}  // namespace platform
