/// @file SingletonMB<T>: the base of every scene manager and screen, found through Instance().
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/Ref.h"

#include <concepts>
#include <mutex>
#include <typeinfo>

/// What every singleton type shares: the quitting flag's registry and the duplicate warning.
class SingletonRegistry {
 public:
  /// Sets every singleton type's quitting flag (the app calls it when it quits).
  static void MarkQuitting();
  /// Clears the flags again (tests).
  static void ResetQuitting();
  /// Logs that several objects of `type` are in the scene.
  static void WarnSeveral(const std::type_info& type);
  /// The type's name as written in code ("FSMManager").
  static std::string TypeName(const std::type_info& type);

 private:
  template <class T, class Base>
  friend class SingletonMB;
  static void Track(bool& quittingFlag);
};

/// One object of type T lives in the loaded scenes and is found through Instance(); the lookup
/// never creates one. Base lets a family of singletons share a non-template base (the screens'
/// ViewBase); it must derive from Component.
template <class T, class Base = platform::Component>
class SingletonMB : public Base {
  static_assert(std::derived_from<Base, platform::Component>, "a singleton is a component");

 public:
  /// The one T in the loaded scenes, or nullptr. A destroyed cached object counts as absent and
  /// is searched for again; with two or more a warning is logged and the first found is used.
  static T* Instance() {
    std::lock_guard<std::mutex> lock(Lock());
    if (T* cached = s_Instance.Get()) return cached;
    T* found = platform::FindObjectOfExactType<T>();
    s_Instance = found;
    if (platform::CountObjectsOfExactType<T>() >= 2) SingletonRegistry::WarnSeveral(typeid(T));
    return found;
  }

  /// Switches the scene object of Instance() on or off.
  static void SetActive(bool active) {
    if (T* instance = Instance()) instance->gameObject().SetActive(active);
  }

  /// True once the app is quitting.
  static bool IsQuitting() {
    Lock();
    return s_IsQuitting;
  }

  /// Called when the object is destroyed; subclasses unsubscribe from events here.
  virtual void OnDestroySpecific() {}
  void OnDestroy() final { OnDestroySpecific(); }

 private:
  // The lock is made when the type is first used, which is also when its quitting flag joins
  // the registry.
  static std::mutex& Lock() {
    static std::mutex s_Lock;
    static const bool s_Tracked = (SingletonRegistry::Track(s_IsQuitting), true);
    (void)s_Tracked;
    return s_Lock;
  }

  static inline platform::Ref<T> s_Instance;
  static inline bool s_IsQuitting = false;
};
