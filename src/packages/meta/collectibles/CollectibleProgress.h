/// @file CollectibleProgress: the player's stored state of one collectible.
#pragma once

#include "packages/data/Progress.h"

#include <cstdint>
#include <vector>

namespace Korvan::Meta::Collectibles {

/// How much of a collectible was collected, how often it was offered, and, for the random
/// kinds, the pick it gives next and the state of its own random stream.
class CollectibleProgress : public Data::Progress {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  std::string TypeName() const override { return "CollectibleProgress"; }
  void Reset() override;
  void Validate(std::string_view where) override;

  double amount = 0.0;
  int showCount = 0;
  /// Config id of the next pick (an item id for a shop item); 0 for none yet.
  int nextPickId = 0;
  /// The four words of the collectible's own generator; empty until its first draw.
  std::vector<std::int64_t> randomState;
};

}  // namespace Korvan::Meta::Collectibles
