/// @file A headless engine with a physics world for the terrain generators, and a stand-in for
/// the lethal obstacle (a type of the folder above, reached here by its registered name).
#pragma once

#include "support/EngineFixture.h"

#include "core/abtests/ABTestManager.h"
#include "level/terrain/Generator2D.h"
#include "level/terrain/LevelTerrainTypes.h"
#include "platform/assets/Resources.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <glm/vec2.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace terraintest {

/// Registered as "LethalObstacle" when the real one is not linked (it is not, in this program):
/// a lethal generator adds whatever type carries that name.
class StandInLethalObstacle : public platform::Component {};

inline bool RegisterStandInLethal() {
  if (platform::ComponentRegistry::IsRegistered("LethalObstacle")) return false;
  return platform::ComponentRegistry::Register<StandInLethalObstacle>("LethalObstacle");
}

class TerrainFixture : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    platform::RegisterPhysicsTypes();
    RegisterLevelTerrainTypes();
    RegisterStandInLethal();
    platform::Resources::Clear();
    ABTestManager::m_CurrentTest = nullptr;
    m_World = std::make_unique<platform::Physics2D>();
    m_Engine.AddStage(*m_World);
  }

  void TearDown() override {
    platform::Engine::ResetGlobals();  // objects leave while the world still exists
    m_Engine.RemoveStage(*m_World);
    m_World.reset();
    ABTestManager::m_CurrentTest = nullptr;
    platform::Resources::Clear();
    EngineFixture::TearDown();
  }

  /// A generator of type T on a new object at `at`, set up by `setUp` before it wakes.
  template <class T, class SetUp>
  T& MakeGenerator(glm::vec2 at, SetUp setUp, const std::string& name = "Generator") {
    platform::SceneObject* object = platform::SceneManager::CreateObject(name);
    object->SetActive(false);
    object->transform().SetPosition({at.x, at.y, 0.0f});
    T* generator = object->AddComponent<T>();
    setUp(*generator);
    object->SetActive(true);
    return *generator;
  }

  std::unique_ptr<platform::Physics2D> m_World;
};

/// The child shape objects of a generator that are not destroyed, in order.
inline std::vector<platform::SceneObject*> LiveShapes(const Generator2D& generator) {
  std::vector<platform::SceneObject*> out;
  platform::SceneObject& object = generator.gameObject();
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    if (!object.GetChildAt(i).IsDestroyed()) out.push_back(&object.GetChildAt(i));
  }
  return out;
}

/// Degrees of a rim point about the centre, measured as the circle generator does (y down).
inline float AngleOf(glm::vec2 p) {
  return std::atan2(-p.y, p.x) * 57.29577951f;
}

/// a - b in degrees, wrapped into [-180, 180].
inline float AngleBetween(float a, float b) {
  return std::remainder(a - b, 360.0f);
}

}  // namespace terraintest
