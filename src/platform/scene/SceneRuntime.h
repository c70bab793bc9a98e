/// @file SceneRuntime: the engine-side bookkeeping of live objects — ownership, lifecycle state
/// changes, the per-hook component lists the frame passes walk, and deferred freeing.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Scene;

/// Internal to the scene layer (SceneObject, Transform, SceneManager, Instantiate, Destroy call
/// it); game code uses those instead.
class SceneRuntime {
 public:
  // --- Ownership -------------------------------------------------------------------------------
  /// Takes a detached object into a scene (not linked into the tree yet).
  static SceneObject* AdoptLive(std::unique_ptr<SceneObject> object, Scene& scene);
  /// Takes a detached object into a template tree (not linked yet).
  static SceneObject* AdoptIntoTemplate(std::unique_ptr<SceneObject> object,
                                        SceneObject& templateRoot);
  /// A new object under `parent` (same scene or template), or a root of the active scene.
  static SceneObject* CreateObject(std::string name, Transform* parent);
  static std::size_t LiveObjectCount();

  // --- Hierarchy -------------------------------------------------------------------------------
  /// Appends to parent's children, or to the scene's roots when parent is null.
  static void Link(SceneObject& object, SceneObject* parent, Scene* rootScene);
  static void Unlink(SceneObject& object);
  static void SetSceneOfTree(SceneObject& root, Scene* scene);
  /// Recomputes activeInHierarchy below (and at) object; runs Awake/OnEnable or OnDisable for
  /// every object whose state changed.
  static void PropagateActive(SceneObject& object);
  /// Awake for every not-yet-awake component of the active objects, then OnEnable for those
  /// becoming enabled; objects in tree order.
  static void AwakeAndEnable(const std::vector<SceneObject*>& objects);

  // --- Components ------------------------------------------------------------------------------
  /// A component was just attached to a live object: index it, Awake/OnEnable if active.
  static void OnAttached(Component& component);
  /// Brings OnEnable/OnDisable, the frame lists and the Start queue in line with the flags.
  static void Refresh(Component& component);

  // --- Destruction -----------------------------------------------------------------------------
  static void DestroyObject(SceneObject& object);
  static void DestroyComponent(Component& component);

  // --- Frame passes ----------------------------------------------------------------------------
  static void RunStarts();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  /// Frees everything destroyed so far.
  static void FreeDestroyed();
  /// Empties the Start queue, the frame lists and the type index (after everything was freed).
  static void ClearAll();

  static bool IsLive(const SceneObject& object) { return object.m_Scene != nullptr; }

 private:
  static void MarkTreeDead(SceneObject& root, std::vector<SceneObject*>& postOrder);
  static void RetireComponent(Component& component);
  static void AddToFrameLists(Component& component);
  static void RemoveFromFrameLists(Component& component);
  static void StopOwnedWork(Component& component);
  static void CollectActiveChange(SceneObject& object, bool active,
                                  std::vector<SceneObject*>& changed);
  static void CompactList(int hook);
  template <class Call>
  static void RunPass(int hook, const char* name, Call&& call);
};

}  // namespace platform
