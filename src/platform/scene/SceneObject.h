/// @file SceneObject: a named node of the scene tree carrying a Transform and components.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <cassert>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Scene;
class Transform;

/// A node of the scene tree: name, own active flag, layer, tag, exactly one Transform, ordered
/// children (read them through the Transform) and components. Lives in a scene, or in no scene
/// as part of a template. Made by SceneManager::CreateObject, Instantiate or CreateTemplate;
/// freed at the end of the frame after Destroy.
class SceneObject {
 public:
  /// A template root: an object tree in no scene, never awake, never found by Find*. The
  /// shared_ptr owns the whole tree; build it with CreateChild and AddComponent, clone it with
  /// Instantiate.
  static std::shared_ptr<SceneObject> CreateTemplate(std::string name);

  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  /// A new last child, in the same scene or template as this object.
  SceneObject* CreateChild(std::string name);

  const std::string& GetName() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }

  /// Own flag; components awake on the object's first activation and get OnEnable/OnDisable as
  /// activeInHierarchy changes.
  void SetActive(bool active);
  bool activeSelf() const { return m_ActiveSelf; }
  /// Active itself and every ancestor active.
  bool activeInHierarchy() const { return m_ActiveInHierarchy; }

  /// Physics layer, 0..31; other values are logged and ignored.
  int GetLayer() const { return m_Layer; }
  void SetLayer(int layer);
  const std::string& GetTag() const { return m_Tag; }
  void SetTag(std::string tag) { m_Tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_Tag == tag; }

  Transform& transform() const { return *m_Transform; }

  /// Unique, non-zero, never reused in a run.
  std::uint64_t Id() const { return m_Id; }
  HandleId Handle() const { return m_Handle; }
  bool IsDestroyed() const { return m_Destroyed; }
  /// The scene it lives in; nullptr for template objects.
  Scene* GetScene() const { return m_Scene; }
  bool IsTemplate() const { return m_TemplateRoot != nullptr; }

  // --- Components ------------------------------------------------------------------------------
  /// Adds a component; Awake (then OnEnable) run inside when the object is active in a scene.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  /// First component that is a T (derived types match), Transform first.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  /// This object and its descendants, depth first, parents before children.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  /// This object, then each ancestor.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  /// Adds a component of a registered type by name (template files, the inspector); an unknown
  /// name is logged and nullptr returned.
  Component* AddComponentByName(std::string_view typeName);

  std::size_t ComponentCount() const { return m_Components.size(); }
  Component& GetComponentAt(std::size_t index) const { return *m_Components[index]; }

  // --- Hierarchy (the Transform offers the same in its own terms) ------------------------------
  SceneObject* GetParent() const { return m_Parent; }
  std::size_t ChildCount() const { return m_Children.size(); }
  SceneObject& GetChildAt(std::size_t index) const { return *m_Children[index]; }

 private:
  friend class SceneRuntime;
  friend class Transform;
  friend class Cloner;

  explicit SceneObject(std::string name);
  static std::unique_ptr<SceneObject> MakeDetached(std::string name);
  Component* AttachComponent(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  std::string m_Name;
  std::string m_Tag = "Untagged";
  int m_Layer = 0;
  bool m_ActiveSelf = true;
  bool m_ActiveInHierarchy = true;
  bool m_Destroyed = false;
  std::uint64_t m_Id;
  HandleId m_Handle;
  Scene* m_Scene = nullptr;
  SceneObject* m_TemplateRoot = nullptr;  // set on every object of a template tree
  SceneObject* m_Parent = nullptr;
  std::vector<SceneObject*> m_Children;
  std::vector<std::unique_ptr<Component>> m_Components;  // [0] is the Transform
  Transform* m_Transform = nullptr;
  std::vector<std::unique_ptr<SceneObject>> m_TemplateOwned;  // a template root's descendants
};

// --- Templates -------------------------------------------------------------------------------

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
  static_assert(std::derived_from<T, Component>, "AddComponent needs a Component type");
  static_assert(!std::derived_from<T, Transform>, "every object already has its Transform");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* typed = component.get();
  PrepareComponent(*typed);
  if (AttachComponent(std::move(component)) == nullptr) return nullptr;
  return typed;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& component : m_Components) {
    if (T* typed = dynamic_cast<T*>(component.get())) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& component : m_Components) {
    if (T* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
  }
  return out;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                    bool firstOnly) const {
  if (!includeInactive && !m_ActiveInHierarchy) return;
  for (const auto& component : m_Components) {
    if (T* typed = dynamic_cast<T*>(component.get())) {
      out.push_back(typed);
      if (firstOnly) return;
    }
  }
  for (const SceneObject* child : m_Children) {
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const SceneObject* object = this; object != nullptr; object = object->m_Parent) {
    if (!includeInactive && !object->m_ActiveInHierarchy) continue;
    if (T* typed = object->GetComponent<T>()) return typed;
  }
  return nullptr;
}

inline Transform& Component::transform() const {
  return m_Object->transform();
}

template <class T>
T* Component::GetComponent() const {
  return m_Object->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return m_Object->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return m_Object->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return m_Object->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return m_Object->GetComponentInParent<T>(includeInactive);
}

}  // namespace platform
