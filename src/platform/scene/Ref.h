/// @file Ref<T>: a weak, generation-checked handle to a component or scene object.
#pragma once

#include "platform/scene/Handle.h"

#include <cassert>
#include <concepts>
#include <cstddef>
#include <functional>

namespace platform {

/// Weak reference to a SceneObject or a Component subclass. Reads as empty the moment its
/// target is destroyed (before the memory is freed), so game code stores Refs, never raw
/// pointers, to anything that can be destroyed. Checking is one slot-table read.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null Ref reads like a null pointer
  Ref(T* target) {        // NOLINT: implicit, as with pointers
    if (target != nullptr && !target->IsDestroyed()) {
      m_Target = target;
      m_Handle = target->Handle();
    }
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT
  /// Ref<Derived> converts to Ref<Base>.
  template <class U>
  requires(std::convertible_to<U*, T*> && !std::same_as<U, T>) Ref(const Ref<U>& other)  // NOLINT
      : m_Target(other.m_Target), m_Handle(other.m_Handle) {}

  /// The target, or nullptr once it is destroyed (or when the Ref was never set).
  T* Get() const { return HandleTable::IsAlive(m_Handle) ? m_Target : nullptr; }
  explicit operator bool() const { return HandleTable::IsAlive(m_Handle); }
  T* operator->() const {
    T* target = Get();
    assert(target != nullptr && "dereferencing an empty Ref");
    return target;
  }
  T& operator*() const { return *operator->(); }

  void Reset() { *this = Ref(); }
  /// The slot the Ref was taken from; stays the same after the target dies.
  HandleId Handle() const { return m_Handle; }

  /// Two Refs are equal when they were taken from the same target (alive or not).
  friend bool operator==(const Ref& a, const Ref& b) { return a.m_Handle == b.m_Handle; }
  /// Like a destroyed object compared with null: true when the target is gone or never set.
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  template <class U>
  friend class Ref;

  T* m_Target = nullptr;
  HandleId m_Handle{};
};

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
  std::size_t operator()(const platform::Ref<T>& ref) const noexcept {
    return std::hash<std::uint64_t>{}(ref.Handle().Packed());
  }
};
