/// @file ComponentIndex: every live component by exact type, in creation order — the
/// backing of FindObjectOfType and the O(1) exact-type lookup singletons use.
#pragma once

#include <cstddef>
#include <typeinfo>
#include <vector>

namespace platform {

class Component;

/// Live (scene, not destroyed) components bucketed by exact dynamic type. Buckets keep creation
/// order; removal leaves a hole that is compacted later.
class ComponentIndex {
 public:
  using Matcher = bool (*)(Component&);

  static void Add(Component& component);
  static void Remove(Component& component);
  static void Clear();

  /// First live component, in creation order, whose type passes `matches`.
  static Component* FindFirst(Matcher matches, bool includeInactive);
  /// All of them, in creation order.
  static std::vector<Component*> FindAll(Matcher matches, bool includeInactive);
  /// First live component of exactly this type (active or not), in constant time.
  static Component* FindExact(const std::type_info& type);
  static std::size_t CountExact(const std::type_info& type);
};

}  // namespace platform
