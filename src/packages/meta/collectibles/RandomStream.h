/// @file RandomStream: a collectible's own draws, apart from the game's generator.
#pragma once

#include <cstdint>
#include <vector>

namespace Korvan::Meta::Collectibles {

/// Draws with the engine's algorithm from a state kept in a collectible's progress, so a
/// reward's picks never move the game's stream (levels stay the same) and resume exactly
/// after a restart. A missing state starts from the seed.
class RandomStream {
 public:
  static std::uint32_t Next(std::vector<std::int64_t>& state, int seed);
  /// An index in [0, weights.size()) drawn by weight; -1 when no weight is above 0. Draws
  /// once only when there is a choice to make.
  static int PickWeighted(std::vector<std::int64_t>& state, int seed, const std::vector<int>& weights);
};

}  // namespace Korvan::Meta::Collectibles
