/// @file SceneManager: the scenes of the game, scene loading, object creation, and the frame
/// passes the engine runs over every live component.
#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/Signal.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class SceneObject;
class Transform;

/// All static (SceneManager::Main() is there for code that prefers an instance). There is
/// always an active scene: at start-up an empty one named "Untitled" (build index -1).
class SceneManager {
 public:
  /// Fills a freshly loaded scene (the scene is active while it runs).
  using Builder = std::function<void(Scene&)>;

  static SceneManager& Main();

  /// A new object as the last root of the active scene, or the last child of `parent` (in the
  /// parent's scene or template).
  static SceneObject* CreateObject(std::string name, Transform* parent = nullptr);

  /// Returns the build index: the registration order, from 0.
  static int RegisterScene(std::string name, Builder builder);
  static int sceneCountInBuildSettings();
  /// Requests a load for the end of the frame (FlushDestroyed): the active scene's objects are
  /// destroyed, then the builder runs. An unknown scene is logged and nothing happens.
  static void LoadScene(int buildIndex);
  static void LoadScene(std::string_view name);
  static bool IsLoadPending();
  static Scene& GetActiveScene();
  /// Moves the object's root into the scene that survives loads.
  static void DontDestroyOnLoad(SceneObject& object);
  /// The scene holding objects that outlive loads (build index -1).
  static Scene& GetPersistentScene();

  /// Fired at a load, before the old scene's objects are destroyed.
  static Signal<Scene&>& SceneUnloading();
  /// Fired at a load, after the new scene's builder ran.
  static Signal<Scene&>& SceneLoaded();

  /// Live objects (destroyed ones excluded), templates not counted.
  static std::size_t LiveObjectCount();

  // --- Frame passes, called by the engine in frame order ---------------------------------------
  /// Start of every component enabled since the last call (also those queued by a Start).
  /// Call before RunFixedUpdate and before RunUpdate.
  static void RunStarts();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  /// End of frame: frees destroyed objects and components, then performs a requested load.
  static void FlushDestroyed();
  /// Destroys every object (objects that outlive loads too), frees them, forgets registered
  /// scenes and requests, and makes a fresh "Untitled" scene active. For test set-up.
  static void Reset();

 private:
  static Scene& MakeScene(std::string name, int buildIndex);
  static void EnsureScenes();
  static void DestroySceneObjects(Scene& scene);
  static void PerformLoad(int buildIndex);
};

/// Shorthand for SceneManager::CreateObject.
SceneObject* CreateObject(std::string name, Transform* parent = nullptr);

}  // namespace platform
