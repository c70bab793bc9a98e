/// @file SiblingObjectList<T>: copies of one source object kept side by side and reused.
#pragma once

#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

/// A pool of markers or entries made from one source object of type T. The first object is the
/// source itself when it lives in a loaded scene, otherwise a copy; further objects are copies
/// under the source's parent (for a source in no scene, under a new object named after the
/// source followed by "Parent"). Objects destroyed by someone else are dropped and made again.
template <class T>
class SiblingObjectList {
 public:
  platform::Ref<T> m_OriginalObject;
  std::vector<platform::Ref<T>> m_Objects;

  void DescribeFields(platform::FieldList& fields) { fields.Add("m_OriginalObject", m_OriginalObject); }

  /// Makes objects until there are `count`; with `disableObjects`, then hides all of them.
  void EnsureCount(int count, bool disableObjects) {
    DropDestroyed();
    while (static_cast<int>(m_Objects.size()) < count) {
      T* made = MakeOne();
      if (made == nullptr) break;
      m_Objects.emplace_back(made);
    }
    if (disableObjects) DisableAllItems();
  }

  /// Ensures `count` objects, hands the first `count` in order to `visit(T&, int index)`, each
  /// shown as it is handed over, then hides the rest.
  template <class Visit>
  void IterateOnObjects(int count, bool disableObjects, Visit&& visit) {
    EnsureCount(count, disableObjects);
    const int shown = std::min(count, static_cast<int>(m_Objects.size()));
    for (int i = 0; i < shown; ++i) {
      T* object = m_Objects[static_cast<std::size_t>(i)].Get();
      if (object == nullptr) continue;
      object->gameObject().SetActive(true);
      visit(*object, i);
    }
    for (std::size_t i = static_cast<std::size_t>(std::max(shown, 0)); i < m_Objects.size(); ++i) {
      if (T* object = m_Objects[i].Get()) object->gameObject().SetActive(false);
    }
  }

  void DisableAllItems() {
    for (const platform::Ref<T>& ref : m_Objects) {
      if (T* object = ref.Get()) object->gameObject().SetActive(false);
    }
  }

  int Count() const { return static_cast<int>(m_Objects.size()); }
  /// Where the copies go; nullptr until the first copy of a source in no scene is made.
  platform::Transform* Parent() const {
    if (m_OwnParent) return &m_OwnParent->transform();
    T* original = m_OriginalObject.Get();
    return original != nullptr ? original->transform().parent() : nullptr;
  }

 private:
  static bool LivesInLoadedScene(const T& original) {
    const platform::Scene* scene = original.gameObject().GetScene();
    return scene != nullptr && scene->IsLoaded();
  }

  void DropDestroyed() {
    std::erase_if(m_Objects, [](const platform::Ref<T>& ref) { return !ref; });
  }

  T* MakeOne() {
    T* original = m_OriginalObject.Get();
    if (original == nullptr) {
      platform::Log::Error("SiblingObjectList of {} has no source object to copy", typeid(T).name());
      return nullptr;
    }
    const bool inScene = LivesInLoadedScene(*original);
    if (inScene && !m_UsedOriginal) {
      m_UsedOriginal = true;
      return original;
    }
    if (inScene) return platform::Instantiate(*original, original->transform().parent());
    if (!m_OwnParent) {
      m_OwnParent = platform::SceneManager::CreateObject(original->gameObject().GetName() + "Parent");
    }
    return platform::Instantiate(*original, &m_OwnParent->transform());
  }

  platform::Ref<platform::SceneObject> m_OwnParent;
  bool m_UsedOriginal = false;
};
