/*
 * Owns the live objects and drives component hooks from creation to freeing. Objects are adopted
 * into a scene or a template, then linked into the tree; changes of active state go through
 * PropagateActive and Refresh, which compare the wanted state with the recorded one and call hooks
 * on a difference. An enabled component waits in the start queue, joins the frame lists after its
 * Start and is visited there by RunPass. Destruction marks things dead and runs their last hooks
 * at once, while memory is kept until FreeDestroyed, so raw pointers held further up the call
 * stack stay usable until then.
 */
#include "platform/scene/SceneRuntime.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentIndex.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/RoutineScheduler.h"

#include <algorithm>
#include <exception>

namespace platform {
namespace {

// The same hook number indexes the lists, a component's m_HookSlot and the bits of m_Hooks, so the
// three must agree.
constexpr int c_HookCount = 3;  // Update, FixedUpdate, LateUpdate

/// Components that have one frame hook, in the order they became enabled; holes are compacted
/// when no pass walks the list.
struct HookList {
  // A component's m_HookSlot holds its index here, which lets it leave without a search.
  std::vector<Component*> items;
  std::size_t holes = 0;
  // A depth rather than a flag, since a hook may start the same pass again.
  int iterating = 0;
};

struct RuntimeState {
  std::vector<std::unique_ptr<SceneObject>> objects;  // every live object, creation order
  // Components destroyed on their own, taken off their object and kept here until FreeDestroyed
  // because one of their hooks may still be on the call stack.
  std::vector<std::unique_ptr<Component>> deadComponents;
  std::vector<Component*> pendingStarts;
  HookList lists[c_HookCount];
  bool hasDead = false;
  bool runningStarts = false;
};

RuntimeState& SharedRuntimeState() {
  static RuntimeState state;
  return state;
}

void LogHookFailure(const Component& component, const char* hook, const char* what) {
  const std::string type = ComponentRegistry::NameOf(component);
  Log::Error("{} of {} on '{}' failed: {}", hook, type.empty() ? "a component" : type,
             component.gameObject().GetName(), what);
}

// No exception crosses a frame callback: a failing hook is logged and the frame goes on.
template <class Call>
void Guarded(Component& component, const char* hook, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    LogHookFailure(component, hook, e.what());
  } catch (...) {
    LogHookFailure(component, hook, "unknown exception");
  }
}

void EraseFromBack(std::vector<SceneObject*>& list, SceneObject* object) {
  // Recently added objects are destroyed most often, so search from the back.
  const auto it = std::find(list.rbegin(), list.rend(), object);
  // A reverse iterator's base() lies one element past it, so next(it).base() is the found element:
  // in [A, B, C] with B found, it.base() is C and next(it).base() is B. An absent object leaves
  // the list as it is, which DestroySceneObjects relies on after emptying the roots.
  if (it != list.rend()) list.erase(std::next(it).base());
}

}  // namespace

// --- Ownership ---------------------------------------------------------------------------------

SceneObject* SceneRuntime::AdoptLive(std::unique_ptr<SceneObject> object, Scene& scene) {
  SceneObject* raw = object.get();
  raw->m_Scene = &scene;
  raw->m_TemplateRoot = nullptr;
  // Indexes the components the object already carries; those added later are indexed by
  // OnAttached.
  for (auto& component : raw->m_Components) ComponentIndex::Add(*component);
  SharedRuntimeState().objects.push_back(std::move(object));
  return raw;
}

SceneObject* SceneRuntime::AdoptIntoTemplate(std::unique_ptr<SceneObject> object,
                                             SceneObject& templateRoot) {
  SceneObject* raw = object.get();
  raw->m_Scene = nullptr;
  raw->m_TemplateRoot = &templateRoot;
  // The root owns its descendants in one flat list, whatever their depth, so releasing the root
  // frees the whole tree.
  templateRoot.m_TemplateOwned.push_back(std::move(object));
  return raw;
}

SceneObject* SceneRuntime::CreateObject(std::string name, Transform* parent) {
  SceneObject* parentObject = parent != nullptr ? &parent->gameObject() : nullptr;
  if (parentObject != nullptr && parentObject->m_Destroyed) {
    Log::Error("CreateObject: parent of '{}' is destroyed; made a root instead", name);
    parentObject = nullptr;
  }
  auto object = SceneObject::MakeDetached(std::move(name));
  SceneObject* raw = nullptr;
  if (parentObject != nullptr && parentObject->IsTemplate()) {
    // The parent may itself be a nested child, so ownership goes to its template root and not to
    // the parent.
    raw = AdoptIntoTemplate(std::move(object), *parentObject->m_TemplateRoot);
  } else {
    Scene& scene =
        parentObject != nullptr ? *parentObject->m_Scene : SceneManager::GetActiveScene();
    raw = AdoptLive(std::move(object), scene);
  }
  Link(*raw, parentObject, raw->m_Scene);
  // A new object is active itself, so its state equals the parent's. It can be set directly
  // because the object has just a Transform, which gets no hooks.
  raw->m_ActiveInHierarchy = parentObject == nullptr || parentObject->m_ActiveInHierarchy;
  return raw;
}

std::size_t SceneRuntime::LiveObjectCount() {
  const auto& objects = SharedRuntimeState().objects;
  return static_cast<std::size_t>(std::count_if(
      objects.begin(), objects.end(), [](const auto& object) { return !object->m_Destroyed; }));
}

// --- Hierarchy ---------------------------------------------------------------------------------

void SceneRuntime::Link(SceneObject& object, SceneObject* parent, Scene* rootScene) {
  object.m_Parent = parent;
  if (parent != nullptr) {
    parent->m_Children.push_back(&object);
  } else if (rootScene != nullptr) {
    rootScene->m_Roots.push_back(&object);
  }
}

void SceneRuntime::Unlink(SceneObject& object) {
  if (object.m_Parent != nullptr) {
    EraseFromBack(object.m_Parent->m_Children, &object);
    // The scene pointer is left alone; a caller that moves the object sets it afterwards.
    object.m_Parent = nullptr;
  } else if (object.m_Scene != nullptr) {
    EraseFromBack(object.m_Scene->m_Roots, &object);
  }
}

void SceneRuntime::SetSceneOfTree(SceneObject& root, Scene* scene) {
  root.m_Scene = scene;
  for (SceneObject* child : root.m_Children) SetSceneOfTree(*child, scene);
}

// Sets activeInHierarchy below a changed object; children that are inactive themselves keep
// theirs (false) and hide their subtree.
void SceneRuntime::CollectActiveChange(SceneObject& object, bool active,
                                       std::vector<SceneObject*>& changed) {
  object.m_ActiveInHierarchy = active;
  // Parents are listed before their children, and Awake later runs in that order.
  changed.push_back(&object);
  for (SceneObject* child : object.m_Children) {
    if (child->m_ActiveSelf) CollectActiveChange(*child, active, changed);
  }
}

void SceneRuntime::PropagateActive(SceneObject& object) {
  const bool parentActive = object.m_Parent == nullptr || object.m_Parent->m_ActiveInHierarchy;
  const bool active = object.m_ActiveSelf && parentActive;
  // Switching on a child of an inactive parent ends here: true and false give false, which is what
  // the child already had.
  if (active == object.m_ActiveInHierarchy) return;
  std::vector<SceneObject*> changed;
  CollectActiveChange(object, active, changed);
  // The flags below a template object are updated as well, but its components get no hooks.
  if (!IsLive(object) || object.m_Destroyed) return;
  if (active) {
    AwakeAndEnable(changed);
    return;
  }
  for (SceneObject* changedObject : changed) {
    // Copied because OnDisable may add or remove components of this object. A component destroyed
    // meanwhile stays allocated in deadComponents, and Refresh skips it once it has been retired.
    std::vector<Component*> components;
    for (auto& component : changedObject->m_Components) components.push_back(component.get());
    for (Component* component : components) Refresh(*component);
  }
}

void SceneRuntime::AwakeAndEnable(const std::vector<SceneObject*>& objects) {
  std::vector<Component*> batch;
  for (SceneObject* object : objects) {
    for (auto& component : object->m_Components) {
      if (!component->m_IsTransform) batch.push_back(component.get());
    }
  }
  // Every Awake of the batch before any OnEnable; each call re-checks, since hooks may change
  // anything.
  for (Component* component : batch) {
    const SceneObject& object = *component->m_Object;
    if (component->m_Destroyed || component->m_Awoken || !object.m_ActiveInHierarchy ||
        !IsLive(object)) {
      continue;
    }
    // Set before the call, so an Awake that toggles its object off and on doesn't awake the
    // component a second time.
    component->m_Awoken = true;
    Guarded(*component, "Awake", [component] { component->Awake(); });
  }
  // Refresh reads the state anew: a component whose object was switched off by some Awake of the
  // batch gets no OnEnable.
  for (Component* component : batch) Refresh(*component);
}

// --- Components --------------------------------------------------------------------------------

void SceneRuntime::OnAttached(Component& component) {
  ComponentIndex::Add(component);
  if (!component.m_Object->m_ActiveInHierarchy) return;  // awakes on first activation
  component.m_Awoken = true;
  Guarded(component, "Awake", [&component] { component.Awake(); });
  Refresh(component);
}

void SceneRuntime::Refresh(Component& component) {
  if (component.m_IsTransform) return;
  const SceneObject& object = *component.m_Object;
  const bool enabled = !component.m_Destroyed && component.m_Enabled && component.m_Awoken &&
                       object.m_ActiveInHierarchy && IsLive(object) && !object.m_Destroyed;
  if (enabled == component.m_ActiveAndEnabled) return;
  // Recorded before the hook runs. A nested Refresh from inside the hook then sees the new state
  // and acts just on a further change, which ends the recursion.
  component.m_ActiveAndEnabled = enabled;
  if (enabled) {
    Guarded(component, "OnEnable", [&component] { component.OnEnable(); });
    if (!component.m_ActiveAndEnabled) return;  // OnEnable switched it off again
    // Start runs once in a component's life; after that, enabling puts it straight back into the
    // frame lists.
    if (component.m_Started) {
      AddToFrameLists(component);
    } else if (!component.m_StartQueued) {
      // Guards against a double entry: a component enabled, disabled and enabled again before
      // RunStarts is queued once.
      component.m_StartQueued = true;
      SharedRuntimeState().pendingStarts.push_back(&component);
    }
    return;
  }
  // Leaves the lists first, so a pass now walking them finds a null and doesn't call the component
  // again.
  RemoveFromFrameLists(component);
  StopOwnedWork(component);
  Guarded(component, "OnDisable", [&component] { component.OnDisable(); });
}

void SceneRuntime::AddToFrameLists(Component& component) {
  for (int hook = 0; hook < c_HookCount; ++hook) {
    // Bit n stands for hook n: m_Hooks of 5 (binary 101) joins lists 0 and 2, Update and
    // LateUpdate. A slot already set means the component is in that list, so a repeated call adds
    // nothing.
    if ((component.m_Hooks & (1u << hook)) == 0 ||
        component.m_HookSlot[hook] != Component::c_NoSlot) {
      continue;
    }
    HookList& list = SharedRuntimeState().lists[hook];
    component.m_HookSlot[hook] = static_cast<std::uint32_t>(list.items.size());
    list.items.push_back(&component);
  }
}

void SceneRuntime::RemoveFromFrameLists(Component& component) {
  for (int hook = 0; hook < c_HookCount; ++hook) {
    std::uint32_t& slot = component.m_HookSlot[hook];
    if (slot == Component::c_NoSlot) continue;
    HookList& list = SharedRuntimeState().lists[hook];
    // Nulled and not erased: erasing would shift the later components away from their recorded
    // slots and from the index of a running pass.
    list.items[slot] = nullptr;
    ++list.holes;
    slot = Component::c_NoSlot;
  }
}

// --- Destruction -------------------------------------------------------------------------------

void SceneRuntime::MarkTreeDead(SceneObject& root, std::vector<SceneObject*>& postOrder) {
  root.m_Destroyed = true;
  HandleTable::Release(root.m_Handle);
  for (auto& component : root.m_Components) {
    component->m_Destroyed = true;
    HandleTable::Release(component->m_Handle);
    ComponentIndex::Remove(*component);
    RemoveFromFrameLists(*component);
  }
  for (SceneObject* child : root.m_Children) MarkTreeDead(*child, postOrder);
  // Added after the children: A with children B and C gives B, C, A.
  postOrder.push_back(&root);
}

void SceneRuntime::RetireComponent(Component& component) {
  if (component.m_ActiveAndEnabled) {
    // Cleared first, so a Refresh caused by OnDisable finds nothing to change and doesn't call the
    // hook twice.
    component.m_ActiveAndEnabled = false;
    StopOwnedWork(component);
    Guarded(component, "OnDisable", [&component] { component.OnDisable(); });
  }
  if (component.m_IsTransform) return;
  // OnDestroy pairs with Awake; a component whose object was never active gets neither.
  if (component.m_Awoken) {
    Guarded(component, "OnDestroy", [&component] { component.OnDestroy(); });
  }
  // Everything bound to the component's id ends with it, also what was started under its id
  // by other code and what OnDestroy started.
  RoutineScheduler::Main().StopAll(component.Id());
  DelayedCalls::Main().CancelAll(component.Id());
}

void SceneRuntime::DestroyObject(SceneObject& object) {
  if (object.m_Destroyed) return;
  // A template root belongs to its shared_ptr. Template children pass this test and can be
  // destroyed.
  if (object.IsTemplate() && object.m_Parent == nullptr) {
    Log::Error("Destroy: '{}' is a template; release its owner instead", object.GetName());
    return;
  }
  // Everything in the tree reads as destroyed before the first hook runs.
  std::vector<SceneObject*> postOrder;
  MarkTreeDead(object, postOrder);
  // Needs the parent and scene pointers, which MarkTreeDead leaves in place. Only the top object
  // is unlinked; the dead tree keeps its inner links.
  Unlink(object);
  // Children before parents; each object's components in order.
  for (SceneObject* dead : postOrder) {
    std::vector<Component*> components;
    for (auto& component : dead->m_Components) components.push_back(component.get());
    for (Component* component : components) RetireComponent(*component);
  }
  // The live list is swept by FreeDestroyed when this is set. A template child isn't in that list;
  // its memory is held by the template root.
  if (IsLive(object)) SharedRuntimeState().hasDead = true;
}

void SceneRuntime::DestroyComponent(Component& component) {
  if (component.m_Destroyed) return;
  if (component.m_IsTransform) {
    Log::Error("Destroy: the Transform of '{}' goes only with its object; ignored",
               component.gameObject().GetName());
    return;
  }
  component.m_Destroyed = true;
  HandleTable::Release(component.m_Handle);
  ComponentIndex::Remove(component);
  RemoveFromFrameLists(component);
  // Off the object at once, so GetComponent no longer finds it, even from its own hooks.
  auto& components = component.m_Object->m_Components;
  const auto it =
      std::find_if(components.begin(), components.end(),
                   [&component](const auto& owned) { return owned.get() == &component; });
  if (it != components.end()) {
    // Ownership moves out before the erase, so the component stays alive for RetireComponent below
    // and for a hook that destroyed its own component.
    SharedRuntimeState().deadComponents.push_back(std::move(*it));
    components.erase(it);
  }
  SharedRuntimeState().hasDead = true;
  RetireComponent(component);
}

// --- Frame passes ------------------------------------------------------------------------------

void SceneRuntime::CompactList(int hook) {
  HookList& list = SharedRuntimeState().lists[hook];
  // Moving items during a pass would make its index skip some of them, so the holes wait for a
  // later call.
  if (list.iterating > 0 || list.holes == 0) return;
  std::size_t kept = 0;
  for (Component* item : list.items) {
    if (item == nullptr) continue;
    // Slots follow their components: [A, null, C, null] becomes [A, C], with C's slot going from 2
    // to 1. Writing in place works because kept never passes the item being read.
    item->m_HookSlot[hook] = static_cast<std::uint32_t>(kept);
    list.items[kept++] = item;
  }
  list.items.resize(kept);
  list.holes = 0;
}

template <class Call>
void SceneRuntime::RunPass(int hook, const char* name, Call&& call) {
  HookList& list = SharedRuntimeState().lists[hook];
  ++list.iterating;
  // Components that join during the pass wait for the next one; leavers are nulled at once.
  const std::size_t count = list.items.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Read by index each time, since a component that joins during the pass may make the vector
    // reallocate.
    Component* component = list.items[i];
    if (component == nullptr) continue;
    try {
      call(*component);
    } catch (const std::exception& e) {
      LogHookFailure(*component, name, e.what());
    } catch (...) {
      LogHookFailure(*component, name, "unknown exception");
    }
  }
  --list.iterating;
  // Compacts once at least a quarter of the list is holes: with 10 items, 2 holes give 8 and wait,
  // 3 give 12 and compact. If an outer pass of the same hook is running, CompactList returns
  // without change.
  if (list.holes * 4 >= list.items.size()) CompactList(hook);
}

void SceneRuntime::RunStarts() {
  RuntimeState& state = SharedRuntimeState();
  // A Start that calls RunStarts returns here, and the outer loop reaches whatever was queued.
  if (state.runningStarts) return;
  state.runningStarts = true;
  // Starts queued by a Start run in the same call, so every component enabled before the
  // frame's Update has started.
  for (std::size_t i = 0; i < state.pendingStarts.size(); ++i) {
    Component* component = state.pendingStarts[i];
    // Cleared before the checks, so a component skipped because it is disabled can be queued again
    // when it is next enabled.
    component->m_StartQueued = false;
    if (component->m_Destroyed || component->m_Started || !component->m_ActiveAndEnabled) continue;
    // Set before Start, so a component that switches itself off and on inside it goes to the frame
    // lists and not back into the queue. The call after Start then finds its slots taken and adds
    // nothing.
    component->m_Started = true;
    Guarded(*component, "Start", [component] { component->Start(); });
    if (component->m_ActiveAndEnabled) AddToFrameLists(*component);
  }
  state.pendingStarts.clear();
  state.runningStarts = false;
}

void SceneRuntime::RunFixedUpdate() {
  RunPass(1, "FixedUpdate", [](Component& component) { component.FixedUpdate(); });
}
void SceneRuntime::RunUpdate() {
  RunPass(0, "Update", [](Component& component) { component.Update(); });
}
void SceneRuntime::RunLateUpdate() {
  RunPass(2, "LateUpdate", [](Component& component) { component.LateUpdate(); });
}

void SceneRuntime::FreeDestroyed() {
  RuntimeState& state = SharedRuntimeState();
  if (!state.hasDead) return;
  state.hasDead = false;
  if (!state.runningStarts) {
    // The queue holds raw pointers, so outside RunStarts the dead ones are dropped before their
    // memory goes. During RunStarts, erasing would shift entries under its index.
    std::erase_if(state.pendingStarts, [](const Component* c) { return c->m_Destroyed; });
  }
  state.deadComponents.clear();
  // Frees the dead objects together with the components still on them.
  std::erase_if(state.objects, [](const auto& object) { return object->m_Destroyed; });
  // Closes the remaining holes even below the quarter that RunPass waits for.
  for (int hook = 0; hook < c_HookCount; ++hook) CompactList(hook);
}

// Drops the raw pointers without touching the components' own slots or flags, so it belongs after
// the objects are destroyed and freed, as in SceneManager::Reset.
void SceneRuntime::ClearAll() {
  RuntimeState& state = SharedRuntimeState();
  state.pendingStarts.clear();
  for (HookList& list : state.lists) {
    list.items.clear();
    list.holes = 0;
  }
  ComponentIndex::Clear();
}

void SceneRuntime::StopOwnedWork(Component& component) {
  component.StopAllRoutines();
}

}  // namespace platform
