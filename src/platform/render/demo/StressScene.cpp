/// @file The benchmark world.
#include "platform/render/demo/StressScene.h"

#include "platform/render/components/Camera.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/render/components/SplineShape.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/render/particles/ParticleRandom.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform {

namespace {

// Fills the scene with a chosen load of links and sprites around one spline shape, seen by a fixed
// camera. A single random generator passes by reference through the links and then the sprites, so
// changing the link count or the call order moves every sprite. The shape uses no random numbers.
constexpr float c_HalfWidth = 2.8f;
constexpr float c_HalfHeight = 5.0f;
constexpr int c_Subdivisions = 10;

// Braced initialisers are evaluated left to right, so x is drawn before y with every compiler.
// Function arguments would not promise that order.
glm::vec3 RandomPlace(ParticleRandom& random) {
  return {random.Range(-c_HalfWidth, c_HalfWidth), random.Range(-c_HalfHeight, c_HalfHeight), 0};
}

void AddSprites(int count, ParticleRandom& random) {
  for (int i = 0; i < count; ++i) {
    SceneObject* object = CreateObject("node");
    object->transform().SetPosition(RandomPlace(random));
    SpriteRenderer* sprite = object->AddComponent<SpriteRenderer>();
    sprite->m_Sprite = "node";
    sprite->m_Size = {0.25f, 0.25f};
    sprite->m_Color = Color(1.0f, 0.6f, 0.3f, 1.0f);
  }
}

void AddLinks(int count, ParticleRandom& random) {
  for (int i = 0; i < count; ++i) {
    const glm::vec3 from = RandomPlace(random);
    const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // Links are 0.6 long in a random direction, so the far end can fall up to 0.6 outside the
    // area.
    const glm::vec3 to = from + 0.6f * glm::vec3(std::cos(angle), std::sin(angle), 0.0f);
    LineRenderer* link = CreateObject("link")->AddComponent<LineRenderer>();
    link->SetPositions({from, to});
    link->m_Width = 0.08f;
    link->m_CapVertices = 4;
    link->m_StartColor = link->m_EndColor = Color(0.55f, 0.37f, 0.23f, 1.0f);
  }
}

void AddShape(int outlinePoints) {
  // 500 outline points give 50 controls, and 57 give 5. Requests below 30 are raised to 3
  // controls, the fewest that enclose an area.
  const int controls = std::max(3, outlinePoints / c_Subdivisions);
  std::vector<SplinePoint> points;
  for (int i = 0; i < controls; ++i) {
    // A wavy ring: concave, so the fill is a real ear-clipping job.
    const float a =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(controls);
    // The radius swings between 1.85 and 2.55 in seven waves, which stays inside c_HalfWidth.
    const float r = 2.2f + 0.35f * std::sin(7.0f * a);
    points.push_back({{r * std::cos(a), r * std::sin(a)}});
  }
  SplineShape* shape = CreateObject("ground")->AddComponent<SplineShape>();
  // Must equal the divisor used for controls, or the outline misses the requested point count.
  shape->m_Subdivisions = c_Subdivisions;
  shape->m_FillTexture = "terrain-tile";
  shape->SetControlPoints(std::move(points));
}

}  // namespace

void BuildRenderStressScene(const StressSceneSize& size) {
  SceneObject* camera = CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
  camera->AddComponent<Camera>();
  // The fixed seed makes runs comparable.
  ParticleRandom random(2024);
  AddShape(size.splinePoints);
  AddLinks(size.lineSegments, random);
  AddSprites(size.sprites, random);
}

}  // namespace platform
