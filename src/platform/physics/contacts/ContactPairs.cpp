/// @file Touching-pair bookkeeping across physics steps.
#include "platform/physics/contacts/ContactPairs.h"

#include <algorithm>

namespace platform {

// Turns each step's touching pairs into entered, stayed and exited lists. A step runs BeginStep,
// then Add per touching shape pair, then EndStep, which leaves the new set as the one that lookups
// and the next comparison use.
void ContactPairs::BeginStep() {
  m_Current.clear();
}

void ContactPairs::Add(ColliderPair pair) {
  m_Current.push_back(pair);
}

const ContactPairs::Changes& ContactPairs::EndStep() {
  if (!std::is_sorted(m_Current.begin(), m_Current.end()))
    std::sort(m_Current.begin(), m_Current.end());
  m_Current.erase(std::unique(m_Current.begin(), m_Current.end()), m_Current.end());
  m_Changes.entered.clear();
  m_Changes.stayed.clear();
  m_Changes.exited.clear();
  // The lists can hold no more than the sets they come from: sized to those sets' capacity, a
  // step where more pairs begin than ever before does not reach the heap (only the sets, when
  // more pairs touch at once than ever before, do).
  m_Changes.entered.reserve(m_Current.capacity());
  m_Changes.stayed.reserve(m_Current.capacity());
  m_Changes.exited.reserve(m_Previous.capacity());
  // One merge walk over both sorted sets.
  auto previous = m_Previous.begin();
  auto current = m_Current.begin();
  while (previous != m_Previous.end() || current != m_Current.end()) {
    if (current == m_Current.end() || (previous != m_Previous.end() && *previous < *current)) {
      m_Changes.exited.push_back(*previous++);
    } else if (previous == m_Previous.end() || *current < *previous) {
      m_Changes.entered.push_back(*current++);
    } else {
      m_Changes.stayed.push_back(*current++);
      ++previous;
    }
  }
  m_Previous.swap(m_Current);
  return m_Changes;
}

std::vector<ColliderPair> ContactPairs::Forget(std::uint64_t collider) {
  std::vector<ColliderPair> dropped;
  // Erasing keeps the remaining pairs in order, which the binary search and the next merge need.
  std::erase_if(m_Previous, [&](const ColliderPair& pair) {
    if (!pair.Has(collider)) return false;
    dropped.push_back(pair);
    return true;
  });
  std::erase_if(m_Current, [&](const ColliderPair& pair) { return pair.Has(collider); });
  return dropped;
}

bool ContactPairs::IsTouching(ColliderPair pair) const {
  return std::binary_search(m_Previous.begin(), m_Previous.end(), pair);
}

void ContactPairs::Clear() {
  m_Previous.clear();
  m_Current.clear();
  m_Changes = {};
}

}  // namespace platform
