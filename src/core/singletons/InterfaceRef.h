/// @file InterfaceRef<I>: a handle to a component known only by an interface it implements.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentIndex.h"
#include "platform/scene/Ref.h"

/// A component reached through an interface of a subsystem that builds on this one (the input
/// manager, the level manager). Reads as empty once the component is destroyed, like Ref<T>.
template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  /// Empty unless `component` implements I.
  explicit InterfaceRef(platform::Component* component)
      : m_Component(component), m_Interface(dynamic_cast<I*>(component)) {
    if (m_Interface == nullptr) m_Component.Reset();
  }

  I* Get() const { return m_Component ? m_Interface : nullptr; }
  I* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  platform::Component* GetComponent() const { return m_Component.Get(); }

 private:
  platform::Ref<platform::Component> m_Component;
  I* m_Interface = nullptr;
};

/// The first live component (in creation order, active or not) that implements I.
template <class I>
InterfaceRef<I> FindInterface() {
  platform::Component* found = platform::ComponentIndex::FindFirst(
      [](platform::Component& component) { return dynamic_cast<I*>(&component) != nullptr; },
      true);
  return InterfaceRef<I>(found);
}

/// The first component implementing I on `object` or below it.
template <class I>
InterfaceRef<I> FindInterfaceIn(platform::SceneObject& object) {
  for (platform::Component* component :
       object.GetComponentsInChildren<platform::Component>(true)) {
    if (dynamic_cast<I*>(component) != nullptr) return InterfaceRef<I>(component);
  }
  return {};
}
