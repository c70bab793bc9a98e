/// @file SkinWorkerItemConfig: a worker skin of the shop, the pictures of the workers.
#pragma once

#include "packages/shop/Item.h"
#include "packages/shop/ItemConfig.h"

#include <string>
#include <vector>

/// A worker skin: the worker with index i takes the picture at place i; a worker past the list
/// keeps its own picture.
class SkinWorkerItemConfig : public Korvan::Shop::ItemConfig {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  /// The worker skin an item carries, or null (no item, or an item of another kind).
  static const SkinWorkerItemConfig* Of(const Korvan::Shop::Item* item) {
    return item != nullptr ? dynamic_cast<const SkinWorkerItemConfig*>(item->config.get()) : nullptr;
  }

  /// The picture of worker `index`, or nothing when the list is shorter (it keeps its own).
  const std::string* SpriteFor(int index) const {
    if (index < 0 || index >= static_cast<int>(workerSprites.size())) return nullptr;
    return &workerSprites[static_cast<std::size_t>(index)];
  }

  /// Picture names, by worker index.
  std::vector<std::string> workerSprites;
};
