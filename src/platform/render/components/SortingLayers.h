/// @file Named sorting layers, painted back to front in the order they are listed.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The game lists its layers once at start-up. An unknown name is a content error: reported once
/// and drawn in "Default".
class SortingLayers {
 public:
  /// Replaces the list; "Default" is added at the front when missing.
  static void Set(std::vector<std::string> names);
  static const std::vector<std::string>& Names() { return s_Names; }
  /// Paint order of a layer (0 first).
  static int IndexOf(std::string_view name);
  /// Back to just "Default".
  static void Reset();

 private:
  static inline std::vector<std::string> s_Names{"Default"};
  static inline std::set<std::string, std::less<>> s_Reported;
};

}  // namespace platform
