/// @file WeightedRandomCollectible weights.
#include "packages/meta/collectibles/WeightedRandomCollectible.h"

#include "platform/scene/FieldList.h"

namespace Korvan::Meta::Collectibles {

// Adds the weight list to the described fields, builds the collectible over its configuration and
// progress, and answers each weight by the candidate's place in the list.
void WeightedRandomCollectibleConfig::DescribeFields(platform::FieldList& fields) {
  RandomCollectibleConfig::DescribeFields(fields);
  fields.Add("weights", weights);
}

std::unique_ptr<Collectible> WeightedRandomCollectibleConfig::CreateCollectible(
    std::shared_ptr<const CollectibleConfig> self, std::shared_ptr<CollectibleProgress> progress) const {
  return std::make_unique<WeightedRandomCollectible>(std::move(self), std::move(progress));
}

int WeightedRandomCollectible::WeightOf(std::size_t configIndex) const {
  const auto& weights = static_cast<const WeightedRandomCollectibleConfig&>(Config()).weights;
  // The list may be shorter than the candidates: with weights {5, 0}, index 1 gives 0 and index 2
  // gives 1.
  return configIndex < weights.size() ? weights[configIndex] : 1;
}

}  // namespace Korvan::Meta::Collectibles
