/// @file Collectible: claims and tags.
#include "packages/meta/collectibles/Collectible.h"

#include <algorithm>
#include <limits>

namespace Korvan::Meta::Collectibles {

Collectible::Collectible(std::shared_ptr<const CollectibleConfig> config, std::shared_ptr<CollectibleProgress> progress)
    : m_Config(std::move(config)), m_Progress(std::move(progress)) {}

// False when either list is empty.
bool Collectible::ShareTags(const std::vector<Shop::Label>& labels) const {
  return std::any_of(Tags().begin(), Tags().end(), [&](Shop::Label tag) {
    return std::find(labels.begin(), labels.end(), tag) != labels.end();
  });
}

DisplayInfo Collectible::Display() const { return {m_Config->sprite, m_Config->color}; }

// A negative maxAmount means no limit, and the limit itself may be reached: with a maximum of 10
// and 8 collected, 2 more pass and 3 are refused.
bool Collectible::CanCollect(int delta) const {
  if (delta <= 0) return false;
  if (m_Config->maxAmount >= 0.0 && m_Progress->amount + delta > m_Config->maxAmount) return false;
  return CanGive(delta);
}

// The delta test is repeated because a soft claim skips CanCollect; Give then decides alone
// whether it is paid.
bool Collectible::CollectDelta(int delta, bool isSoftCollect) {
  if (delta <= 0) return false;
  if (!isSoftCollect && !CanCollect(delta)) return false;
  if (!Give(delta)) return false;
  // The sum is made in double, so it cannot overflow before being held to the int maximum.
  m_Progress->amount = std::min(m_Progress->amount + delta, static_cast<double>(std::numeric_limits<int>::max()));
  changed.Invoke(*this);
  return true;
}

void Collectible::IncreaseShowCount() {
  if (m_Progress->showCount < std::numeric_limits<int>::max()) ++m_Progress->showCount;
}

}  // namespace Korvan::Meta::Collectibles
