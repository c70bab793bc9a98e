/*
 * Keeps the list of registered builders, the scenes made from them and one pending load request,
 * and forwards object creation and frame passes to SceneRuntime. LoadScene just records an index;
 * FlushDestroyed later frees the dead objects and carries the load out through PerformLoad. The
 * active and persistent scenes are made on first use by EnsureScenes, so code that reads those two
 * pointers calls it first. The state sits in a function-local static, built on first use, so
 * scenes can be registered during static initialisation.
 */
#include "platform/scene/SceneManager.h"

#include "platform/log/Log.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <vector>

namespace platform {
namespace {

struct SceneEntry {
  std::string name;
  SceneManager::Builder builder;
};

struct SceneManagerState {
  std::vector<SceneEntry> registered;
  // Held by pointer so that a Scene keeps its address when the vector grows; active, persistent
  // and the objects' scene pointers rely on that.
  std::vector<std::unique_ptr<Scene>> scenes;  // every scene made since the last Reset
  Scene* active = nullptr;
  Scene* persistent = nullptr;
  int pendingLoad = -1;
  Signal<Scene&> unloading;
  Signal<Scene&> loaded;
};

SceneManagerState& SharedSceneManagerState() {
  static SceneManagerState state;
  return state;
}

}  // namespace

Scene& SceneManager::MakeScene(std::string name, int buildIndex) {
  SceneManagerState& state = SharedSceneManagerState();
  state.scenes.push_back(Scene::Make(std::move(name), buildIndex));
  return *state.scenes.back();
}

void SceneManager::EnsureScenes() {
  SceneManagerState& state = SharedSceneManagerState();
  if (state.active == nullptr) state.active = &MakeScene("Untitled", -1);
  if (state.persistent == nullptr) state.persistent = &MakeScene("DontDestroyOnLoad", -1);
}

SceneManager& SceneManager::Main() {
  static SceneManager instance;
  return instance;
}

SceneObject* SceneManager::CreateObject(std::string name, Transform* parent) {
  return SceneRuntime::CreateObject(std::move(name), parent);
}

SceneObject* CreateObject(std::string name, Transform* parent) {
  return SceneManager::CreateObject(std::move(name), parent);
}

int SceneManager::RegisterScene(std::string name, Builder builder) {
  SceneManagerState& state = SharedSceneManagerState();
  state.registered.push_back({std::move(name), std::move(builder)});
  return static_cast<int>(state.registered.size()) - 1;
}

int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(SharedSceneManagerState().registered.size());
}

void SceneManager::LoadScene(int buildIndex) {
  SceneManagerState& state = SharedSceneManagerState();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(state.registered.size())) {
    Log::Error("LoadScene: no scene with build index {} ({} registered)", buildIndex,
               state.registered.size());
    return;
  }
  // A second request before the flush replaces the first: after LoadScene(1) and LoadScene(2),
  // scene 2 is loaded.
  state.pendingLoad = buildIndex;
}

void SceneManager::LoadScene(std::string_view name) {
  const auto& registered = SharedSceneManagerState().registered;
  for (std::size_t i = 0; i < registered.size(); ++i) {
    // With duplicate names the one registered first wins.
    if (registered[i].name == name) {
      LoadScene(static_cast<int>(i));
      return;
    }
  }
  Log::Error("LoadScene: no scene named '{}'", name);
}

bool SceneManager::IsLoadPending() {
  return SharedSceneManagerState().pendingLoad >= 0;
}

Scene& SceneManager::GetActiveScene() {
  EnsureScenes();
  return *SharedSceneManagerState().active;
}

Scene& SceneManager::GetPersistentScene() {
  EnsureScenes();
  return *SharedSceneManagerState().persistent;
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
  if (object.IsDestroyed() || object.IsTemplate()) {
    Log::Error("DontDestroyOnLoad: '{}' is destroyed or a template; ignored", object.GetName());
    return;
  }
  SceneObject& root = object.transform().root().gameObject();
  Scene& persistent = GetPersistentScene();
  if (root.GetScene() == &persistent) return;
  // Unlink finds the root list through the object's current scene, so it has to run before
  // SetSceneOfTree changes that scene.
  SceneRuntime::Unlink(root);
  SceneRuntime::SetSceneOfTree(root, &persistent);
  SceneRuntime::Link(root, nullptr, &persistent);
}

Signal<Scene&>& SceneManager::SceneUnloading() {
  return SharedSceneManagerState().unloading;
}
Signal<Scene&>& SceneManager::SceneLoaded() {
  return SharedSceneManagerState().loaded;
}

std::size_t SceneManager::LiveObjectCount() {
  return SceneRuntime::LiveObjectCount();
}

void SceneManager::RunStarts() {
  SceneRuntime::RunStarts();
}
void SceneManager::RunFixedUpdate() {
  SceneRuntime::RunFixedUpdate();
}
void SceneManager::RunUpdate() {
  SceneRuntime::RunUpdate();
}
void SceneManager::RunLateUpdate() {
  SceneRuntime::RunLateUpdate();
}

void SceneManager::FlushDestroyed() {
  SceneRuntime::FreeDestroyed();
  SceneManagerState& state = SharedSceneManagerState();
  if (state.pendingLoad >= 0) {
    // The request is cleared before the load runs, so a LoadScene called by a builder or a signal
    // listener survives and is performed by the next flush.
    const int index = std::exchange(state.pendingLoad, -1);
    PerformLoad(index);
  }
}

void SceneManager::DestroySceneObjects(Scene& scene) {
  // Hooks of the dying objects may create objects in the same scene: those go too. Taking the
  // roots out first keeps each Destroy from searching the list.
  for (int round = 0; round < 8 && !scene.m_Roots.empty(); ++round) {
    std::vector<SceneObject*> roots;
    roots.swap(scene.m_Roots);
    for (SceneObject* root : roots) SceneRuntime::DestroyObject(*root);
  }
  if (!scene.m_Roots.empty()) {
    Log::Error("scene '{}': objects keep being created while it unloads; {} left", scene.m_Name,
               scene.m_Roots.size());
  }
  SceneRuntime::FreeDestroyed();
}

void SceneManager::PerformLoad(int buildIndex) {
  SceneManagerState& state = SharedSceneManagerState();
  EnsureScenes();
  Scene& old = *state.active;
  // The old scene stays active through the signal and the teardown. A root object created by a
  // dying object's hook therefore lands in the old scene, where a later round of
  // DestroySceneObjects picks it up.
  state.unloading.Invoke(old);
  DestroySceneObjects(old);
  old.m_Loaded = false;
  Scene& fresh = MakeScene(state.registered[static_cast<std::size_t>(buildIndex)].name, buildIndex);
  // Made active before the builder runs, so parentless objects the builder creates become roots of
  // the new scene.
  state.active = &fresh;
  // Copy the builder: it may register scenes while it runs.
  const Builder builder = state.registered[static_cast<std::size_t>(buildIndex)].builder;
  if (builder) builder(fresh);
  state.loaded.Invoke(fresh);
}

void SceneManager::Reset() {
  SceneManagerState& state = SharedSceneManagerState();
  // Both scenes must exist before the loop: a hook that asks for the active scene would otherwise
  // append to the vector being walked.
  EnsureScenes();
  for (auto& scene : state.scenes) {
    // Unloaded scenes had their objects destroyed when they were replaced.
    if (scene->m_Loaded) DestroySceneObjects(*scene);
  }
  SceneRuntime::ClearAll();
  state.registered.clear();
  state.pendingLoad = -1;
  // Ends the life of every Scene handed out so far. The two pointers are nulled next so that
  // EnsureScenes makes new scenes instead of keeping dangling ones.
  state.scenes.clear();
  state.active = nullptr;
  state.persistent = nullptr;
  EnsureScenes();
}

}  // namespace platform
