/// @file LayerMask: a set of the 32 physics layers, and the project's layer names.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

/// A set of physics layers, bit n standing for layer n (0..31). Queries and the collision
/// matrix speak in masks; objects carry a single layer index.
class LayerMask {
 public:
  static constexpr int c_LayerCount = 32;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(std::uint32_t bits) : m_Bits(bits) {}

  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
  static constexpr LayerMask Nothing() { return LayerMask(0u); }
  /// The single layer; an index outside 0..31 gives an empty mask.
  static constexpr LayerMask Of(int layer) {
    return IsValidLayer(layer) ? LayerMask(1u << layer) : LayerMask();
  }
  static constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < c_LayerCount; }

  constexpr std::uint32_t value() const { return m_Bits; }
  constexpr bool Contains(int layer) const {
    return IsValidLayer(layer) && (m_Bits & (1u << layer)) != 0;
  }

  constexpr LayerMask operator|(LayerMask other) const { return LayerMask(m_Bits | other.m_Bits); }
  constexpr LayerMask operator&(LayerMask other) const { return LayerMask(m_Bits & other.m_Bits); }
  constexpr LayerMask operator~() const { return LayerMask(~m_Bits); }
  friend constexpr bool operator==(LayerMask, LayerMask) = default;

  // --- Layer names (the project's settings; statics of the run) -------------------------------
  /// Layer index of a name, or -1 when no layer carries it.
  static int NameToLayer(std::string_view name);
  /// The layer's name; "" for unnamed layers and indices outside 0..31.
  static const std::string& LayerToName(int layer);
  /// Mask of the named layers. Unknown names are logged (naming `context`) and left out.
  static LayerMask GetMask(std::span<const std::string_view> names, std::string_view context = {});
  template <class... Names>
  requires(sizeof...(Names) > 0) static LayerMask GetMask(const Names&... names) {
    const std::string_view list[] = {std::string_view(names)...};
    return GetMask(std::span<const std::string_view>(list));
  }
  /// Names a layer ("" unnames it). A bad index, or a name already used by another layer, is
  /// logged and ignored.
  static void SetLayerName(int layer, std::string name);
  /// Back to the built-in names: 0 Default, 1 TransparentFX, 2 Ignore Raycast, 4 Water, 5 UI.
  static void ResetLayerNames();

 private:
  std::uint32_t m_Bits = 0;
};

/// Layer 2: left out of queries unless a mask names it.
inline constexpr int c_IgnoreRaycastLayer = 2;
/// The mask queries use when none is given: every layer but Ignore Raycast.
inline constexpr LayerMask c_DefaultRaycastLayers = ~LayerMask::Of(c_IgnoreRaycastLayer);

}  // namespace platform
