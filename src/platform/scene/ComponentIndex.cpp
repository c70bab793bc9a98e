/*
 * Keeps one list of components per exact type, where each component stores its own position so
 * that removal needs no search. Removal writes a null into the list, and a list that becomes
 * mostly nulls is packed together again. Searches by matcher test one live component per list,
 * then combine the results from different lists by id. All of it shares one static state without
 * locking, so calls must not overlap across threads.
 */
#include "platform/scene/ComponentIndex.h"

#include "platform/scene/Component.h"

#include <algorithm>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform {
namespace {

struct Bucket {
  std::vector<Component*> items;  // creation order; nullptr where a component left
  std::size_t front = 0;          // items before it are all holes
  std::size_t holes = 0;
};

struct IndexState {
  // Held by pointer so that the addresses stored in byType survive when this vector grows.
  std::vector<std::unique_ptr<Bucket>> buckets;  // in first-seen order
  std::unordered_map<std::type_index, Bucket*> byType;
};

IndexState& SharedIndexState() {
  static IndexState state;
  return state;
}

Bucket& BucketFor(const std::type_info& type) {
  IndexState& state = SharedIndexState();
  const auto it = state.byType.find(std::type_index(type));
  if (it != state.byType.end()) return *it->second;
  state.buckets.push_back(std::make_unique<Bucket>());
  Bucket* bucket = state.buckets.back().get();
  state.byType.emplace(std::type_index(type), bucket);
  return *bucket;
}

// Moves front past leading holes for good. That is sound because Add only appends, so a hole
// before front is never filled; compaction and Clear reset it.
Component* FirstLive(Bucket& bucket) {
  while (bucket.front < bucket.items.size() && bucket.items[bucket.front] == nullptr)
    ++bucket.front;
  return bucket.front < bucket.items.size() ? bucket.items[bucket.front] : nullptr;
}

bool Passes(const Component& component, bool includeInactive) {
  return includeInactive || component.gameObject().activeInHierarchy();
}

}  // namespace

void ComponentIndex::Add(Component& component) {
  Bucket& bucket = BucketFor(typeid(component));
  // The slot must equal the item's position in its bucket; Remove writes through it unchecked.
  component.m_IndexSlot = static_cast<std::uint32_t>(bucket.items.size());
  bucket.items.push_back(&component);
}

// A component without a slot is ignored, so removing twice is harmless. Call it before destruction
// reaches the Component base: typeid would then name the base type and select another bucket.
void ComponentIndex::Remove(Component& component) {
  if (component.m_IndexSlot == Component::c_NoSlot) return;
  Bucket& bucket = BucketFor(typeid(component));
  bucket.items[component.m_IndexSlot] = nullptr;
  component.m_IndexSlot = Component::c_NoSlot;
  ++bucket.holes;
  // Packs only when more than half of at least 16 places are holes. With 16 places, 8 holes stay,
  // while the ninth leaves 7 items packed into slots 0 to 6.
  if (bucket.holes * 2 <= bucket.items.size() || bucket.items.size() < 16) return;
  // Compact, keeping creation order.
  std::size_t kept = 0;
  for (Component* item : bucket.items) {
    if (item == nullptr) continue;
    item->m_IndexSlot = static_cast<std::uint32_t>(kept);
    bucket.items[kept++] = item;
  }
  bucket.items.resize(kept);
  bucket.front = 0;
  bucket.holes = 0;
}

// Slots are reset so that a later Remove of the same component does nothing. The buckets
// themselves stay, which keeps the pointers in byType valid.
void ComponentIndex::Clear() {
  IndexState& state = SharedIndexState();
  for (auto& bucket : state.buckets) {
    for (Component* item : bucket->items) {
      if (item != nullptr) item->m_IndexSlot = Component::c_NoSlot;
    }
    bucket->items.clear();
    bucket->front = 0;
    bucket->holes = 0;
  }
}

Component* ComponentIndex::FindFirst(Matcher matches, bool includeInactive) {
  Component* best = nullptr;
  for (auto& bucket : SharedIndexState().buckets) {
    Component* first = FirstLive(*bucket);
    if (first == nullptr || !matches(*first)) continue;  // one type per bucket: one test decides
    for (std::size_t i = bucket->front; i < bucket->items.size(); ++i) {
      Component* item = bucket->items[i];
      if (item == nullptr || !Passes(*item, includeInactive)) continue;
      // Only the first passing item of a bucket competes, and the lowest id wins between buckets.
      // If one offers id 7 and another id 4, the answer is 4; if 4 is filtered out as inactive, it
      // is 7.
      if (best == nullptr || item->Id() < best->Id()) best = item;
      break;
    }
  }
  return best;
}

std::vector<Component*> ComponentIndex::FindAll(Matcher matches, bool includeInactive) {
  std::vector<Component*> out;
  for (auto& bucket : SharedIndexState().buckets) {
    Component* first = FirstLive(*bucket);
    if (first == nullptr || !matches(*first)) continue;
    for (std::size_t i = bucket->front; i < bucket->items.size(); ++i) {
      Component* item = bucket->items[i];
      if (item != nullptr && Passes(*item, includeInactive)) out.push_back(item);
    }
  }
  // Buckets are visited in the order their types were first seen, so items of several matching
  // types need sorting by id.
  std::sort(out.begin(), out.end(),
            [](const Component* a, const Component* b) { return a->Id() < b->Id(); });
  return out;
}

Component* ComponentIndex::FindExact(const std::type_info& type) {
  IndexState& state = SharedIndexState();
  const auto it = state.byType.find(std::type_index(type));
  return it == state.byType.end() ? nullptr : FirstLive(*it->second);
}

// Holes still occupy places in items, hence the subtraction.
std::size_t ComponentIndex::CountExact(const std::type_info& type) {
  IndexState& state = SharedIndexState();
  const auto it = state.byType.find(std::type_index(type));
  return it == state.byType.end() ? 0 : it->second->items.size() - it->second->holes;
}

}  // namespace platform
