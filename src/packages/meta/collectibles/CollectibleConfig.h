/// @file CollectibleConfig: the authored part every collectible kind shares.
#pragma once

#include "packages/data/Config.h"
#include "packages/shop/Label.h"
#include "platform/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvan::Meta::Collectibles {

class Collectible;
class CollectibleProgress;

/// A collectible as authored: its tags, how it shows, and the most that may be collected.
/// Each kind derives from it and makes its own Collectible.
class CollectibleConfig : public Data::Config {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  std::shared_ptr<Data::Progress> CreateProgress() const override;

  /// The collectible of this kind over `progress`; `self` is this configuration as the store
  /// holds it. Null for configurations another service builds (the daily reward).
  virtual std::unique_ptr<Collectible> CreateCollectible(std::shared_ptr<const CollectibleConfig> self,
                                                         std::shared_ptr<CollectibleProgress> progress) const = 0;

  std::vector<Shop::Label> tags;
  /// Picture name shown for it.
  std::string sprite;
  platform::Color color = platform::Color::White();
  /// The most that may be collected in all; below 0 for no limit.
  double maxAmount = -1.0;
};

}  // namespace Korvan::Meta::Collectibles
