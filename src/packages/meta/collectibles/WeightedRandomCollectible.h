/// @file WeightedRandomCollectible: a random reward whose candidates come up by weight.
#pragma once

#include "packages/meta/collectibles/RandomCollectible.h"

#include <vector>

namespace Korvan::Meta::Collectibles {

/// Candidates with weights, in the same order (a missing weight counts 1; 0 or less never
/// comes up).
class WeightedRandomCollectibleConfig : public RandomCollectibleConfig {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  std::unique_ptr<Collectible> CreateCollectible(std::shared_ptr<const CollectibleConfig> self,
                                                 std::shared_ptr<CollectibleProgress> progress) const override;

  std::vector<int> weights;
};

/// Draws by weight among the candidates that can be given now.
class WeightedRandomCollectible : public RandomCollectible {
 public:
  using RandomCollectible::RandomCollectible;

 protected:
  int WeightOf(std::size_t configIndex) const override;
};

}  // namespace Korvan::Meta::Collectibles
