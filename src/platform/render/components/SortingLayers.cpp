/// @file Sorting layer names to paint order.
#include "platform/render/components/SortingLayers.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace platform {

void SortingLayers::Set(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), "Default") == names.end()) {
    // IndexOf falls back on this entry. {"Back", "Front"} becomes Default 0, Back 1, Front 2.
    names.insert(names.begin(), "Default");
  }
  s_Names = std::move(names);
  // A new list gives unknown names a fresh chance to be reported.
  s_Reported.clear();
}

int SortingLayers::IndexOf(std::string_view name) {
  const auto it = std::find(s_Names.begin(), s_Names.end(), name);
  if (it != s_Names.end()) return static_cast<int>(it - s_Names.begin());
  if (s_Reported.emplace(name).second) {
    Log::Warning("Sorting layer '{}' is unknown; drawing in 'Default'", name);
  }
  // Recurses only once, because Set keeps "Default" in the list.
  return IndexOf("Default");
}

void SortingLayers::Reset() {
  Set({});
}

}  // namespace platform
