/// @file Search of live components by type: FindObjectOfType and friends. Templates and
/// destroyed objects are never found.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentIndex.h"

#include <concepts>
#include <vector>

namespace platform {

namespace detail {
template <class T>
bool IsA(Component& component) {
  return dynamic_cast<T*>(&component) != nullptr;
}
}  // namespace detail

/// The first T (derived types match), in creation order. Without includeInactive only
/// components on objects active in the hierarchy count (disabled components still do).
template <class T>
requires std::derived_from<T, Component> T* FindObjectOfType(bool includeInactive = false) {
  return dynamic_cast<T*>(ComponentIndex::FindFirst(&detail::IsA<T>, includeInactive));
}

/// Every T, in creation order.
template <class T>
requires std::derived_from<T, Component> std::vector<T*> FindObjectsOfType(
    bool includeInactive = false) {
  std::vector<T*> out;
  for (Component* found : ComponentIndex::FindAll(&detail::IsA<T>, includeInactive)) {
    out.push_back(dynamic_cast<T*>(found));
  }
  return out;
}

/// The first live component whose type is exactly T (not a derived type), active or not; constant
/// time. The lookup behind scene singletons.
template <class T>
requires std::derived_from<T, Component> T* FindObjectOfExactType() {
  return static_cast<T*>(ComponentIndex::FindExact(typeid(T)));
}

/// How many live components of exactly type T exist.
template <class T>
requires std::derived_from<T, Component> std::size_t CountObjectsOfExactType() {
  return ComponentIndex::CountExact(typeid(T));
}

}  // namespace platform
