/// @file Layer masks in template files.
#include "platform/physics/layers/LayerMaskField.h"

#include "platform/log/Log.h"

namespace platform {

// Converts layer masks to and from JSON. Writing lists the set layers in rising order, and reading
// accepts such a list or a single number. FromJson collects a list in a local mask and assigns
// value only on success, so a failed read leaves the old mask in place. Wrong JSON types fail the
// read, while unknown layers in a list are only logged and dropped.
nlohmann::json FieldTraits<LayerMask>::ToJson(const LayerMask& value, const FieldContext&) {
  nlohmann::json layers = nlohmann::json::array();
  for (int layer = 0; layer < LayerMask::c_LayerCount; ++layer) {
    if (!value.Contains(layer)) continue;
    const std::string& name = LayerMask::LayerToName(layer);
    if (name.empty()) {
      layers.push_back(layer);
    } else {
      layers.push_back(name);
    }
  }
  return layers;
}

bool FieldTraits<LayerMask>::FromJson(const nlohmann::json& json, LayerMask& value,
                                      const FieldContext&, std::string& error) {
  // A bare number is a set of bits, but a number inside a list is an index: 5 means layers 0 and
  // 2, [5] means layer 5.
  if (json.is_number_integer() || json.is_number_unsigned()) {
    std::int64_t bits = 0;
    if (!detail::IntFromJson(json, bits, error)) return false;
    // Checked before the cast, which would turn 4294967296 into 0, an empty mask.
    if (bits < 0 || bits > 0xFFFFFFFFll) {
      error = "needs the mask's bits (0 to 4294967295)";
      return false;
    }
    value = LayerMask(static_cast<std::uint32_t>(bits));
    return true;
  }
  if (!json.is_array()) {
    error = "needs a list of layer names or the mask's bits";
    return false;
  }
  LayerMask mask;
  for (const nlohmann::json& entry : json) {
    if (entry.is_number_integer()) {
      // Read wide, so an index past an int's range is refused rather than wrapped round.
      std::int64_t layer = -1;
      std::string ignored;
      if (!detail::IntFromJson(entry, layer, ignored) || layer < 0 ||
          layer >= LayerMask::c_LayerCount) {
        Log::Error("layer mask: layer {} does not exist (0..31); left out of the mask",
                   entry.dump());
        continue;
      }
      mask = mask | LayerMask::Of(static_cast<int>(layer));
    } else if (entry.is_string()) {
      const std::string name = entry.get<std::string>();
      mask = mask | LayerMask::GetMask(name);
    } else {
      error = "needs layer names or indices in its list";
      return false;
    }
  }
  value = mask;
  return true;
}

}  // namespace platform
