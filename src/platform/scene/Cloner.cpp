/*
 * Copies an object tree in two passes. The first builds each object and component detached and
 * records which clone answers each original's handle; the second copies the described fields
 * through that record, so a Ref can point at a node built later than its holder. The finished
 * objects are then adopted by a scene or a template, linked to the parent, posed and given their
 * active state, and in a scene the active ones are woken last. The free functions at the end wrap
 * this for whole objects and for one component.
 */
#include "platform/scene/Cloner.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Transform.h"

namespace platform {

// Appends the clone before recursing, so a root A with children B and C, where B has a child D,
// gives build.objects the order A, B, D, C. Fields other than the ones set here are left for the
// later field copy.
void Cloner::CloneNode(const SceneObject& original, SceneObject* cloneParent, Build& build) {
  auto clone = SceneObject::MakeDetached(original.m_Name);
  SceneObject* raw = clone.get();
  raw->m_Tag = original.m_Tag;
  raw->m_Layer = original.m_Layer;
  raw->m_ActiveSelf = original.m_ActiveSelf;
  const Transform& from = *original.m_Transform;
  raw->m_Transform->SetLocalPose(from.m_LocalPosition, from.m_LocalRotation, from.m_LocalScale);
  build.map.Add(original.m_Handle, {raw, nullptr});
  build.map.Add(from.m_Handle, {raw, raw->m_Transform});

  // Starts at 1 because the Transform came with MakeDetached and was posed and mapped above;
  // cloning it here would give the object a second one.
  for (std::size_t i = 1; i < original.m_Components.size(); ++i) {
    const Component& component = *original.m_Components[i];
    if (component.m_Factory == nullptr) {
      const std::string type = ComponentRegistry::NameOf(component);
      Log::Error("Instantiate: a {} on '{}' has no default constructor; not cloned",
                 type.empty() ? "component" : type, original.m_Name);
      // The skipped component gets no map entry, so InstantiateComponent answers null when asked
      // for its clone.
      continue;
    }
    std::unique_ptr<Component> copy = component.m_Factory();
    copy->m_Enabled = component.m_Enabled;
    copy->m_Object = raw;
    build.map.Add(component.m_Handle, {raw, copy.get()});
    build.components.emplace_back(copy.get(), &component);
    raw->m_Components.push_back(std::move(copy));
  }

  // raw outlives the move of clone below: only the owning pointer changes place, not the object.
  raw->m_Parent = cloneParent;
  if (cloneParent != nullptr) cloneParent->m_Children.push_back(raw);
  build.objects.push_back(std::move(clone));
  for (const SceneObject* child : original.m_Children) CloneNode(*child, raw, build);
}

// Works from the top down, since each child reads the flag just computed for its parent. With own
// flags true, false, true along a root, child and grandchild, the results are true, false, false.
void Cloner::SetActiveFromParent(SceneObject& object) {
  const bool parentActive = object.m_Parent == nullptr || object.m_Parent->m_ActiveInHierarchy;
  object.m_ActiveInHierarchy = object.m_ActiveSelf && parentActive;
  for (SceneObject* child : object.m_Children) SetActiveFromParent(*child);
}

// A null position or rotation keeps the pose copied from the original. The map is handed out only
// on success; after a refusal the caller's map is untouched.
SceneObject* Cloner::Instantiate(const SceneObject& original, Transform* parent,
                                 const glm::vec3* position, const glm::quat* rotation,
                                 CloneMap* map) {
  SceneObject* parentObject = parent != nullptr ? &parent->gameObject() : nullptr;
  if (original.m_Destroyed || (parentObject != nullptr && parentObject->m_Destroyed)) {
    Log::Error("Instantiate: '{}' or the parent given is destroyed; nothing made", original.m_Name);
    return nullptr;
  }

  Build build;
  CloneNode(original, nullptr, build);
  const FieldContext context = FieldContext::ForClone(build.map);
  // Must wait until the whole tree exists: a field on the root may refer to its last descendant,
  // whose clone is in the map only by now.
  for (auto& [copy, source] : build.components) FieldList::Copy<Component>(*copy, *source, context);

  SceneObject* root = build.objects.front().get();
  // Objects under a template parent join that template, get no scene and run no Awake or OnEnable.
  const bool intoTemplate = parentObject != nullptr && parentObject->IsTemplate();
  Scene* scene = nullptr;
  if (!intoTemplate) {
    scene = parentObject != nullptr ? parentObject->m_Scene : &SceneManager::GetActiveScene();
  }
  std::vector<SceneObject*> objects;
  for (auto& object : build.objects) {
    // Adoption takes ownership, so from here the tree is held by the scene or template and this
    // list keeps plain pointers.
    objects.push_back(intoTemplate ? SceneRuntime::AdoptIntoTemplate(std::move(object),
                                                                     *parentObject->m_TemplateRoot)
                                   : SceneRuntime::AdoptLive(std::move(object), *scene));
  }
  // Linking comes before the pose and the active flags because both depend on the parent.
  SceneRuntime::Link(*root, parentObject, scene);
  root->m_Transform->MarkWorldDirty();
  if (position != nullptr) root->m_Transform->SetPosition(*position);
  if (rotation != nullptr) root->m_Transform->SetRotation(*rotation);
  SetActiveFromParent(*root);
  if (map != nullptr) *map = std::move(build.map);

  if (!intoTemplate) {
    // Objects that are inactive, by themselves or through a parent, are left out of the wake
    // batch. This reads the flags SetActiveFromParent has just set.
    std::erase_if(objects, [](const SceneObject* object) { return !object->activeInHierarchy(); });
    SceneRuntime::AwakeAndEnable(objects);
  }
  return root;
}

SceneObject* Instantiate(const SceneObject& original, Transform* parent) {
  return Cloner::Instantiate(original, parent, nullptr, nullptr, nullptr);
}

SceneObject* Instantiate(const SceneObject& original, glm::vec3 position, glm::quat rotation,
                         Transform* parent) {
  return Cloner::Instantiate(original, parent, &position, &rotation, nullptr);
}

// Clones the component's entire object with its children, then uses the handle map to find the
// counterpart of this one component.
Component* InstantiateComponent(const Component& original, Transform* parent,
                                const glm::vec3* position, const glm::quat* rotation) {
  if (original.IsDestroyed()) {
    Log::Error("Instantiate: the component given is destroyed; nothing made");
    return nullptr;
  }
  CloneMap map;
  if (Cloner::Instantiate(original.gameObject(), parent, position, rotation, &map) == nullptr) {
    return nullptr;
  }
  const RefTarget* clone = map.Find(original.Handle());
  return clone != nullptr ? clone->component : nullptr;
}

}  // namespace platform
