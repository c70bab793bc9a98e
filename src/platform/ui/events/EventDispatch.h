/// @file Finding the object that handles an event and calling its handlers.
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/ui/events/PointerHandlers.h"

#include <concepts>
#include <vector>

namespace platform::ui {

namespace detail {
template <class H>
bool Accepts(const H& handler) {
  if constexpr (std::same_as<H, IPointerClickHandler>) return handler.HandlesClicks();
  return true;
}
}  // namespace detail

/// The enabled components of `object` implementing H, in component order.
template <class H>
std::vector<H*> HandlersOn(const platform::SceneObject& object) {
  std::vector<H*> handlers;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    platform::Component& component = object.GetComponentAt(i);
    if (!component.isActiveAndEnabled()) continue;
    if (H* handler = dynamic_cast<H*>(&component);
        handler != nullptr && detail::Accepts(*handler)) {
      handlers.push_back(handler);
    }
  }
  return handlers;
}

/// `start` or its nearest parent with an H, or nullptr.
template <class H>
platform::SceneObject* FindHandlerObject(platform::SceneObject* start) {
  for (platform::SceneObject* at = start; at != nullptr; at = at->GetParent()) {
    if (!at->IsDestroyed() && !HandlersOn<H>(*at).empty()) return at;
  }
  return nullptr;
}

/// Calls `call(handler)` on every H of `object` (skipping any destroyed on the way). True if any.
template <class H, class F>
bool ExecuteOn(platform::SceneObject* object, F&& call) {
  if (object == nullptr || object->IsDestroyed()) return false;
  const std::vector<H*> handlers = HandlersOn<H>(*object);
  for (H* handler : handlers) {
    auto* component = dynamic_cast<platform::Component*>(handler);
    if (component != nullptr && component->IsDestroyed()) continue;
    call(*handler);
  }
  return !handlers.empty();
}

/// ExecuteOn for the first object from `start` upwards that has an H; returns that object.
template <class H, class F>
platform::SceneObject* ExecuteUp(platform::SceneObject* start, F&& call) {
  platform::SceneObject* target = FindHandlerObject<H>(start);
  ExecuteOn<H>(target, call);
  return target;
}

}  // namespace platform::ui
