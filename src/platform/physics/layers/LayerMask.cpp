/// @file Layer names and mask building.
#include "platform/physics/layers/LayerMask.h"

#include "platform/log/Log.h"

#include <array>

namespace platform {
namespace {

using NameTable = std::array<std::string, LayerMask::c_LayerCount>;

// Slots not set here, such as 3, stay empty, which marks the layer as unnamed.
NameTable BuiltInNames() {
  NameTable names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

NameTable& Names() {
  // Built on first use, so the names are ready even for a caller running during static
  // initialisation.
  static NameTable s_Names = BuiltInNames();
  return s_Names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
  // layer 3 with the built-in names.
  if (name.empty()) return -1;
  const NameTable& names = Names();
  for (int layer = 0; layer < c_LayerCount; ++layer) {
    if (names[layer] == name) return layer;
  }
  return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
  static const std::string s_None;
  // The reference points into the shared table, so renaming the layer later changes what the
  // caller reads.
  return IsValidLayer(layer) ? Names()[layer] : s_None;
}

LayerMask LayerMask::GetMask(std::span<const std::string_view> names, std::string_view context) {
  LayerMask mask;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) {
      Log::Error("{}{}no physics layer is named '{}'; left out of the mask", context,
                 context.empty() ? "" : ": ", name);
      continue;
    }
    // With the built-in names, "Water" and "UI" set bits 4 and 5, giving 48.
    mask = mask | Of(layer);
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (!IsValidLayer(layer)) {
    Log::Error("physics layer {} does not exist (0..31); name '{}' ignored", layer, name);
    return;
  }
  const int holder = NameToLayer(name);
  // Keeps names unique, so NameToLayer can stop at its first match. An empty name yields -1 and
  // passes, so several layers can be unnamed.
  if (holder >= 0 && holder != layer) {
    Log::Error("physics layer name '{}' already names layer {}; layer {} keeps its name", name,
               holder, layer);
    return;
  }
  Names()[layer] = std::move(name);
}

void LayerMask::ResetLayerNames() {
  Names() = BuiltInNames();
}

}  // namespace platform
