/// @file The order in which world and UI drawings are painted, back to front.
#pragma once

#include <cstdint>
#include <tuple>

namespace platform {

/// Where a drawing sits in the painter's order. Lower sorting layers paint first; within a layer
/// lower `order` paints first; then the drawing farther from the camera (`depth`, larger = farther)
/// paints first; ties keep submission order, so equal keys never flicker between frames.
struct SortKey {
  int layer = 0;
  int order = 0;
  float depth = 0.0f;
};

/// A key with its submission number, the total order actually used.
struct SequencedKey {
  SortKey key;
  uint32_t sequence = 0;
};

/// True when `a` paints before `b`.
inline bool PaintsBefore(const SequencedKey& a, const SequencedKey& b) {
  return std::tuple(a.key.layer, a.key.order, -a.key.depth, a.sequence) <
         std::tuple(b.key.layer, b.key.order, -b.key.depth, b.sequence);
}

}  // namespace platform
