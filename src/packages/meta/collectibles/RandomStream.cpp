/// @file RandomStream: borrowing the engine's generator for one draw.
#include "packages/meta/collectibles/RandomStream.h"

#include "platform/math/Random.h"

namespace Korvan::Meta::Collectibles {

// Draws one number from a private stream by borrowing the engine's global generator. The game's
// state is saved, the stream's own state or the seed is loaded, and after the draw the new state
// is copied out before the game's is put back.
std::uint32_t RandomStream::Next(std::vector<std::int64_t>& state, int seed) {
  const platform::Random::State game = platform::Random::GetState();
  platform::Random::State own;
  if (state.size() == 4) {
    own = {static_cast<std::uint32_t>(state[0]), static_cast<std::uint32_t>(state[1]),
           static_cast<std::uint32_t>(state[2]), static_cast<std::uint32_t>(state[3])};
  }
  // A state without exactly four words leaves the default value, which stands for a stream not yet
  // started.
  if (own == platform::Random::State{}) {
    platform::Random::InitState(seed);
  } else {
    platform::Random::SetState(own);
  }
  const std::uint32_t value = platform::Random::NextUInt();
  own = platform::Random::GetState();
  platform::Random::SetState(game);
  state = {own.x, own.y, own.z, own.w};
  return value;
}

int RandomStream::PickWeighted(std::vector<std::int64_t>& state, int seed, const std::vector<int>& weights) {
  std::uint64_t total = 0;
  int only = -1;
  int positive = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    total += static_cast<std::uint64_t>(weights[i]);
    only = static_cast<int>(i);
    ++positive;
  }
  // With one positive weight the answer is certain, so the stream does not advance; with none this
  // returns -1.
  if (positive <= 1) return only;
  std::uint64_t roll = Next(state, seed) % total;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    // Weights 2, 0, 3 total 5. A roll of 3 is not below 2, drops to 1, passes the zero and lands
    // on index 2.
    if (roll < static_cast<std::uint64_t>(weights[i])) return static_cast<int>(i);
    roll -= static_cast<std::uint64_t>(weights[i]);
  }
  return only;
}

}  // namespace Korvan::Meta::Collectibles
