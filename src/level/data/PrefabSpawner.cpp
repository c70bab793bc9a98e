/// @file PrefabSpawner: one copy at the spawner's pose.
#include "level/data/PrefabSpawner.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

// Copies a template into the scene at this component's world position and rotation, and remembers
// a completed placement so that later calls place nothing.
REGISTER_COMPONENT(PrefabSpawner);

void PrefabSpawner::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Prefab", m_Prefab);
  fields.Add("m_DestroyOnSpawn", m_DestroyOnSpawn);
}

platform::SceneObject* PrefabSpawner::Spawn() {
  // An unset prefab leaves m_Spawned false, so a later call can still place the copy.
  if (m_Spawned || !m_Prefab) return nullptr;
  const platform::Transform& tr = transform();
  platform::SceneObject* copy = platform::Instantiate(*m_Prefab.Get(), tr.position(), tr.rotation());
  m_Spawned = true;
  if (m_DestroyOnSpawn) platform::Destroy(gameObject());
  return copy;
}
