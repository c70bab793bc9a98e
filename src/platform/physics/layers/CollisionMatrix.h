/// @file CollisionMatrix: which pairs of physics layers touch, read from the physics settings.
#pragma once

#include "platform/physics/layers/LayerMask.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {

/// Symmetric 32 x 32 table of layer pairs that collide (and trigger). Every pair collides until
/// told otherwise. Applied to every contact through the world's contact filter and to queries
/// only through their own masks.
class CollisionMatrix {
 public:
  CollisionMatrix();

  bool Collides(int layerA, int layerB) const;
  /// Sets both (a, b) and (b, a). Indices outside 0..31 are logged and ignored.
  void SetCollides(int layerA, int layerB, bool collide);
  /// The layers that collide with `layer`.
  LayerMask CollisionMask(int layer) const;

  /// Layer index of a name, or -1; LayerMask::NameToLayer unless settings bring their own names.
  using LayerLookup = std::function<int(std::string_view)>;

  /// Reads {"ignore": [["Node", "Crowd"], ["Link", "Link"], ...]}: the listed pairs of layer
  /// names do not collide, every other pair does. A malformed entry or an unknown layer name is
  /// logged naming `context` and the entry skipped.
  static CollisionMatrix FromJson(const nlohmann::json& json, std::string_view context,
                                  const LayerLookup& lookup = {});
  nlohmann::json ToJson() const;

  friend bool operator==(const CollisionMatrix&, const CollisionMatrix&) = default;

 private:
  std::array<std::uint32_t, LayerMask::c_LayerCount> m_Rows;
};

}  // namespace platform
