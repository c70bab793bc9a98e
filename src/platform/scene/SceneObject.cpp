/*
 * Builds objects with their Transform in place and attaches further components, leaving scene
 * placement and hook calls to SceneRuntime. A new object belongs to no scene until SceneRuntime
 * adopts it, or until CreateTemplate makes it its own template root.
 */
#include "platform/scene/SceneObject.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Transform.h"

namespace platform {

SceneObject::SceneObject(std::string name)
    : m_Name(std::move(name)), m_Id(NextInstanceId()), m_Handle(HandleTable::Acquire()) {
  auto transform = std::make_unique<Transform>();
  PrepareComponent(*transform);
  transform->m_Object = this;
  m_Transform = transform.get();
  // Goes in first, which keeps the Transform at index 0 of the component list.
  m_Components.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
  // DestroyObject has already released the handle of a destroyed object; this covers objects freed
  // without it, such as a template root.
  if (HandleTable::IsAlive(m_Handle)) HandleTable::Release(m_Handle);
}

std::shared_ptr<SceneObject> SceneObject::CreateTemplate(std::string name) {
  std::shared_ptr<SceneObject> root(new SceneObject(std::move(name)));
  root->m_TemplateRoot = root.get();
  return root;
}

std::unique_ptr<SceneObject> SceneObject::MakeDetached(std::string name) {
  return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject* SceneObject::CreateChild(std::string name) {
  return SceneRuntime::CreateObject(std::move(name), m_Transform);
}

void SceneObject::SetActive(bool active) {
  if (m_ActiveSelf == active) return;
  m_ActiveSelf = active;
  // A destroyed object still records the flag, but no hooks follow.
  if (!m_Destroyed) SceneRuntime::PropagateActive(*this);
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("SetLayer: '{}' given layer {}, layers are 0..31; kept {}", m_Name, layer, m_Layer);
    return;
  }
  m_Layer = layer;
}

Component* SceneObject::AddComponentByName(std::string_view typeName) {
  // The static_assert in AddComponent can't see a type given by name, so the second Transform is
  // refused here.
  if (typeName == "Transform") {
    Log::Error("AddComponent: '{}' has its Transform already", m_Name);
    return nullptr;
  }
  std::unique_ptr<Component> component = ComponentRegistry::Create(typeName);
  if (component == nullptr) {
    Log::Error("AddComponent: no component type named '{}' on '{}'", typeName, m_Name);
    return nullptr;
  }
  return AttachComponent(std::move(component));
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  if (m_Destroyed) {
    Log::Error("AddComponent: '{}' is destroyed; nothing added", m_Name);
    return nullptr;
  }
  Component* raw = component.get();
  // Set before OnAttached, because Awake may run inside it and reach the object through the
  // component.
  raw->m_Object = this;
  m_Components.push_back(std::move(component));
  if (SceneRuntime::IsLive(*this)) SceneRuntime::OnAttached(*raw);
  return raw;
}

}  // namespace platform
