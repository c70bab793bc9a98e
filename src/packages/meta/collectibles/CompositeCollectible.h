/// @file CompositeCollectible: a reward made of other collectibles, one slot per configured id.
#pragma once

#include "packages/meta/collectibles/Collectible.h"

#include <vector>

namespace Korvan::Meta::Collectibles {

/// Members by collectible id, in order, and the tags that mark item members.
class CompositeCollectibleConfig : public CollectibleConfig {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  std::unique_ptr<Collectible> CreateCollectible(std::shared_ptr<const CollectibleConfig> self,
                                                 std::shared_ptr<CollectibleProgress> progress) const override;

  std::vector<int> collectiblesIds;
  std::vector<Shop::Label> labels;
};

/// Keeps one slot per configured id, in order; an id that names no collectible leaves its slot
/// empty (logged), so the members after it keep their places. Collecting pays every member.
class CompositeCollectible : public Collectible {
 public:
  using Collectible::Collectible;

  void Link(const Lookup& lookup) override;
  /// One entry per configured id; null where the id names nothing.
  const std::vector<Collectible*>& Members() const { return m_Members; }
  const CompositeCollectibleConfig& CompositeConfig() const;

 protected:
  bool CanGive(int delta) const override;
  bool Give(int delta) override;

 private:
  std::vector<Collectible*> m_Members;
};

}  // namespace Korvan::Meta::Collectibles
