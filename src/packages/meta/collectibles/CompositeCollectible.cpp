/// @file CompositeCollectible members.
#include "packages/meta/collectibles/CompositeCollectible.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

namespace Korvan::Meta::Collectibles {

// Fans one claim out to several collectibles. Link turns the configured ids into pointers, CanGive
// asks whether at least one member can pay, and Give tries them all. Link must run first, as
// without members nothing can be given.
void CompositeCollectibleConfig::DescribeFields(platform::FieldList& fields) {
  CollectibleConfig::DescribeFields(fields);
  fields.Add("collectiblesIds", collectiblesIds);
  fields.Add("labels", labels);
}

std::unique_ptr<Collectible> CompositeCollectibleConfig::CreateCollectible(
    std::shared_ptr<const CollectibleConfig> self, std::shared_ptr<CollectibleProgress> progress) const {
  return std::make_unique<CompositeCollectible>(std::move(self), std::move(progress));
}

const CompositeCollectibleConfig& CompositeCollectible::CompositeConfig() const {
  // The cast holds because CreateCollectible pairs this class with its own configuration type.
  return static_cast<const CompositeCollectibleConfig&>(Config());
}

void CompositeCollectible::Link(const Lookup& lookup) {
  m_Members.clear();
  const std::vector<int>& ids = CompositeConfig().collectiblesIds;
  for (std::size_t slot = 0; slot < ids.size(); ++slot) {
    Collectible* member = lookup(ids[slot]);
    // A composite that lists its own id gets an empty slot, so it does not hold itself as a
    // member.
    if (member == this) member = nullptr;
    if (member == nullptr) {
      platform::Log::Error("Collectibles: '{}' slot {} names collectible {}, which does not exist; the slot "
                           "stays empty",
                           Config().GetPath(), slot, ids[slot]);
    }
    // Null is stored too: ids 5, 99, 7 with 99 unknown give member, null, member, and slot 2 still
    // matches id 7.
    m_Members.push_back(member);
  }
}

bool CompositeCollectible::CanGive(int delta) const {
  if (delta <= 0) return false;
  for (const Collectible* member : m_Members) {
    if (member != nullptr && member->CanCollect(delta)) return true;
  }
  return false;
}

bool CompositeCollectible::Give(int delta) {
  bool paid = false;
  // There is no early exit, since each member is owed its payment; one success is enough to report
  // the claim as paid.
  for (Collectible* member : m_Members) {
    if (member != nullptr && member->CollectDelta(delta, true)) paid = true;
  }
  return paid;
}

}  // namespace Korvan::Meta::Collectibles
