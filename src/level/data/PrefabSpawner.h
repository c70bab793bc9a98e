/// @file PrefabSpawner: places a copy of an object where it stands when its level starts.
#pragma once

#include "core/config/TemplateAsset.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

/// Placed inside a level template: when the level initialises, a copy of m_Prefab appears at the
/// spawner's world pose, at the scene's top level (not moving with the level), once. With
/// m_DestroyOnSpawn the spawner's own object goes at that moment. The level that ran it destroys
/// the copy with itself (LevelData keeps it).
class PrefabSpawner : public platform::Component {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  /// Places the copy, unless it was placed already; answers it (none: nothing placed).
  platform::SceneObject* Spawn();
  bool Spawned() const { return m_Spawned; }

  TemplateAsset m_Prefab;
  bool m_DestroyOnSpawn = false;

 private:
  bool m_Spawned = false;
};
