/// @file Scene: a named set of root objects, made by a scene builder when it is loaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class SceneObject;

/// One loaded (or once-loaded) scene: name, build index (registration order; -1 for the start-up
/// scene and the scene of objects that outlive loads) and its root objects in order. A Scene stays
/// valid after it is unloaded (IsLoaded turns false) until SceneManager::Reset.
class Scene {
 public:
  const std::string& GetName() const { return m_Name; }
  int buildIndex() const { return m_BuildIndex; }
  bool IsLoaded() const { return m_Loaded; }
  const std::vector<SceneObject*>& GetRootObjects() const { return m_Roots; }
  std::size_t rootCount() const { return m_Roots.size(); }

 private:
  friend class SceneRuntime;
  friend class SceneManager;
  friend class Transform;

  Scene(std::string name, int buildIndex) : m_Name(std::move(name)), m_BuildIndex(buildIndex) {}
  static std::unique_ptr<Scene> Make(std::string name, int buildIndex) {
    return std::unique_ptr<Scene>(new Scene(std::move(name), buildIndex));
  }

  std::string m_Name;
  int m_BuildIndex;
  bool m_Loaded = true;
  std::vector<SceneObject*> m_Roots;
};

}  // namespace platform
