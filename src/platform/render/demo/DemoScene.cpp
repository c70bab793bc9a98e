/// @file The render demo's landscape.
#include "platform/render/demo/DemoScene.h"

#include "platform/render/components/Camera.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/render/components/ParticleEmitter.h"
#include "platform/render/components/SortingLayers.h"
#include "platform/render/components/SplineShape.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/render/components/TrailRenderer.h"
#include "platform/render/demo/DemoMotion.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// Builds a fixed landscape from scene objects, with one helper per motif that creates the objects
// and sets their components' public fields. BuildRenderDemo installs the sorting layers first and
// then runs the helpers, which refer to those layers by plain strings. The scenery is stacked by
// layer and by order within a layer, not by depth. Some coordinates are repeated by hand across
// helpers, such as the ground points under the workers and the top node under the sparkles, so
// they have to be changed together.
constexpr Color c_Horizon{0.87f, 0.94f, 0.98f, 1.0f};
constexpr Color c_SkyTop{0.29f, 0.55f, 0.89f, 1.0f};
constexpr Color c_NodeColor{1.0f, 0.60f, 0.28f, 1.0f};
constexpr Color c_GoalColor{1.0f, 0.80f, 0.22f, 1.0f};
constexpr Color c_LinkColor{0.55f, 0.37f, 0.23f, 1.0f};

// Places the picture at z 0, leaving stacking to the layer and order. The component is returned so
// that callers can still change the pivot, flip or draw mode. A zero size would select the
// picture's own size.
SpriteRenderer* AddSprite(const char* name, const char* picture, glm::vec2 at, glm::vec2 size,
                          Color color, const char* layer, int order = 0) {
  SceneObject* object = CreateObject(name);
  object->transform().SetPosition({at.x, at.y, 0.0f});
  SpriteRenderer* sprite = object->AddComponent<SpriteRenderer>();
  sprite->m_Sprite = picture;
  sprite->m_Size = size;
  sprite->m_Color = color;
  sprite->m_SortingLayerName = layer;
  sprite->m_SortingOrder = order;
  return sprite;
}

void AddCamera() {
  SceneObject* object = CreateObject("Main Camera");
  object->SetTag("MainCamera");
  object->transform().SetPosition({0.0f, 3.2f, -10.0f});
  Camera* camera = object->AddComponent<Camera>();
  camera->m_OrthographicSize = 5.0f;
  // The sky picture fades to clear towards its bottom, so this colour shows through there and
  // below it.
  camera->m_BackgroundColor = c_Horizon;
}

/// Overlapping puffs on a flat, rounded base: a simple silhouette.
void AddCloud(glm::vec2 at, float scale) {
  const Color white(1.0f, 1.0f, 1.0f, 0.95f);
  SpriteRenderer* base = AddSprite("cloud", "rounded-box", at + glm::vec2(0.0f, 0.08f) * scale,
                                   glm::vec2(1.7f, 0.42f) * scale, white, "Sky", 3);
  base->m_DrawMode = SpriteDrawMode::SLICED;
  // Corner size goes with 1 / m_PixelsPerUnit, so dividing by scale shrinks the corners with the
  // cloud: scale 0.8 gives 150 pixels per unit and corners 0.8 times as large.
  base->m_PixelsPerUnit = 120.0f / scale;
  // Each entry is an offset from the cloud's position and a diameter, both multiplied by scale. At
  // scale 0.8 the middle puff is 0.656 wide.
  const std::array<std::pair<glm::vec2, float>, 3> puffs = {
      {{{-0.38f, 0.3f}, 0.62f}, {{0.08f, 0.45f}, 0.82f}, {{0.48f, 0.28f}, 0.55f}}};
  for (const auto& [offset, size] : puffs)
    AddSprite("cloud", "disc", at + offset * scale, glm::vec2(size * scale), white, "Sky", 3);
}

// Orders within the Sky layer run gradient 0, glows 1, sun 2, clouds 3, so a cloud that overlaps
// the sun covers it.
void AddSky() {
  // The gradient picture runs opaque (top) to clear (bottom): over the horizon colour it is a sky.
  AddSprite("sky", "gradient-vertical", {0.0f, 5.2f}, {6.4f, 7.5f}, c_SkyTop, "Sky");
  // Both glows share the sun's centre. Inside the smaller one the two alphas add up to about 0.24
  // (1 - 0.9 * 0.84), so the halo weakens outwards in steps.
  for (const auto& [size, alpha] : {std::pair{2.3f, 0.10f}, std::pair{1.6f, 0.16f}}) {
    AddSprite("sun glow", "disc", {1.55f, 6.75f}, {size, size}, Color(1.0f, 0.97f, 0.82f, alpha),
              "Sky", 1);
  }
  AddSprite("sun", "disc", {1.55f, 6.75f}, {1.0f, 1.0f}, Color(1.0f, 0.93f, 0.62f, 1.0f), "Sky", 2);
  AddCloud({-1.35f, 5.45f}, 1.0f);
  AddCloud({1.3f, 4.5f}, 0.8f);
}

// The object's transform is left as created; the outline is placed by its control points alone.
// The list is taken by value so it can be moved into the shape.
SplineShape* AddShape(const char* name, const char* layer, std::vector<SplinePoint> points) {
  SceneObject* object = CreateObject(name);
  SplineShape* shape = object->AddComponent<SplineShape>();
  shape->m_SortingLayerName = layer;
  shape->SetControlPoints(std::move(points));
  return shape;
}

// Linear mode with zero tangents makes a sharp corner for the bottom of an outline. Points written
// with only a position keep the default tangent mode of SplinePoint.
SplinePoint Corner(glm::vec2 at) {
  return {at, {}, {}, SplineTangentMode::LINEAR};
}

// Both outlines run counter-clockwise: bottom left, bottom right, then along the ridge from right
// to left. The ground points (-1.9, 0.75) and (2.3, 0.35) are also the workers' feet in
// BuildRenderDemo.
void AddTerrain() {
  SplineShape* far = AddShape("far hills", "Far",
                              {Corner({-3.5f, -2.0f}),
                               Corner({3.5f, -2.0f}),
                               {{3.5f, 1.5f}},
                               {{2.2f, 2.15f}},
                               {{0.9f, 1.45f}},
                               {{-0.6f, 2.45f}},
                               {{-2.2f, 1.6f}},
                               {{-3.5f, 2.0f}}});
  far->m_FillColor = Color(0.62f, 0.78f, 0.84f, 1.0f);
  far->m_EdgeColor = Color(0.52f, 0.69f, 0.77f, 1.0f);
  far->m_EdgeWidth = 0.12f;

  // The ground passes through the tower's foot points (control points lie on the curve).
  SplineShape* ground = AddShape("terrain", "Terrain",
                                 {Corner({-3.5f, -2.5f}),
                                  Corner({3.5f, -2.5f}),
                                  {{3.5f, 0.95f}},
                                  {{2.3f, 0.35f}},
                                  {{0.75f, 0.42f}},
                                  {{-0.55f, 0.3f}},
                                  {{-1.9f, 0.75f}},
                                  {{-3.5f, 0.5f}}});
  ground->m_FillTexture = "terrain-tile";
  ground->m_FillTextureScale = {1.6f, 1.6f};
  ground->m_FillColor = Color(0.49f, 0.76f, 0.42f, 1.0f);
  ground->m_EdgeColor = Color(0.31f, 0.56f, 0.29f, 1.0f);
  ground->m_EdgeWidth = 0.2f;
}

void AddStructure() {
  // The first two nodes are the feet, centred 0.18 above ground points with the same x, so a 0.4
  // high node dips 0.02 below them. The last entry is the goal.
  const std::array<glm::vec2, 5> nodes = {
      {{-0.55f, 0.48f}, {0.75f, 0.6f}, {-0.3f, 1.85f}, {0.95f, 1.95f}, {0.3f, 3.25f}}};
  // Index pairs into nodes. Each pair appears once, since a repeated one would draw a second line
  // on top of the first.
  const std::array<std::pair<int, int>, 7> links = {
      {{0, 1}, {0, 2}, {1, 3}, {1, 2}, {2, 3}, {2, 4}, {3, 4}}};
  for (const auto& [a, b] : links) {
    LineRenderer* link = CreateObject("link")->AddComponent<LineRenderer>();
    link->m_SortingLayerName = "Links";
    // Lines run from centre to centre; their ends are covered because the Nodes layer is drawn
    // after Links.
    link->SetPositions({glm::vec3(nodes[a], 0.0f), glm::vec3(nodes[b], 0.0f)});
    link->m_Width = 0.13f;
    link->m_CapVertices = 6;
    link->m_StartColor = link->m_EndColor = c_LinkColor;
  }
  for (size_t i = 0; i < nodes.size(); ++i) {
    const bool goal = i + 1 == nodes.size();
    AddSprite(goal ? "goal node" : "node", "node", nodes[i], {0.4f, 0.4f},
              goal ? c_GoalColor : c_NodeColor, "Nodes");
  }
}

void AddWorker(glm::vec2 foot, Color color, bool facingLeft) {
  AddSprite("worker shadow", "shadow", foot + glm::vec2(0.0f, 0.02f), {0.5f, 0.14f}, Color::White(),
            "Workers", 0);
  SpriteRenderer* worker = AddSprite("worker", "worker", foot, {0.55f, 0.55f}, color, "Workers", 1);
  // The foot point sits 8% up the picture, so 0.044 of its 0.55 units hang below the given
  // position, over the shadow.
  worker->m_Pivot = {0.5f, 0.08f};
  worker->m_FlipX = facingLeft;
}

void AddBird() {
  SceneObject* bird = CreateObject("bird");
  DemoMotion* motion = bird->AddComponent<DemoMotion>();
  motion->m_Centre = {-0.9f, 4.45f};
  motion->m_Size = {1.25f, 0.45f};
  motion->m_Period = 5.0f;
  // Has to follow the motion fields, which PositionAt reads. At time 0 both sines are 0, so the
  // bird starts at m_Centre, already on its path before the first Update.
  bird->transform().SetPosition(glm::vec3(motion->PositionAt(0.0f), 0.0f));
  SpriteRenderer* body = bird->AddComponent<SpriteRenderer>();
  body->m_Sprite = "disc";
  body->m_Size = {0.17f, 0.17f};
  body->m_SortingLayerName = "Effects";
  body->m_SortingOrder = 1;
  TrailRenderer* trail = bird->AddComponent<TrailRenderer>();
  trail->m_SortingLayerName = "Effects";
  // 1.6 s of a 5 s loop keeps about a third of the figure visible.
  trail->m_Time = 1.6f;
  trail->m_MinVertexDistance = 0.05f;
  trail->m_Width = 0.15f;
  // Tapers from the full 0.15 at the bird to 0.015 at the oldest end.
  trail->m_WidthCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.1f);
  // Keys are placed by age as a fraction of m_Time, so the middle one applies at 0.8 s. The last
  // has alpha 0, which lets points expire without a visible jump.
  trail->m_ColorKeys = {{0.0f, Color(1.0f, 1.0f, 1.0f, 0.95f)},
                        {0.5f, Color(1.0f, 0.86f, 0.55f, 0.6f)},
                        {1.0f, Color(1.0f, 0.7f, 0.5f, 0.0f)}};
  trail->m_CapVertices = 4;
}

void AddSparkles(glm::vec2 at, Color color, int seed) {
  SceneObject* object = CreateObject("sparkles");
  object->transform().SetPosition({at.x, at.y, 0.0f});
  ParticleEmitter* sparkles = object->AddComponent<ParticleEmitter>();
  sparkles->m_SortingLayerName = "Effects";
  // With no steady rate, the burst of 22 at time 0 is the only emission. Its longest-lived
  // particle ends at 1.5 s, inside the 2 s duration.
  sparkles->m_RateOverTime = 0.0f;
  sparkles->m_Duration = 2.0f;
  sparkles->m_Bursts = {{0.0f, 22}};
  sparkles->m_Shape = EmissionShapeType::POINT;
  sparkles->m_StartSpeedMin = 1.0f;
  sparkles->m_StartSpeedMax = 2.4f;
  sparkles->m_StartLifetimeMin = 0.9f;
  sparkles->m_StartLifetimeMax = 1.5f;
  sparkles->m_StartSizeMin = 0.07f;
  sparkles->m_StartSizeMax = 0.15f;
  sparkles->m_StartColor = color;
  sparkles->m_GravityModifier = 0.35f;
  sparkles->m_SizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.4f);
  // Stays at full strength for 70% of a particle's life, then fades to clear.
  sparkles->m_ColorOverLifetime = {
      {0.0f, Color::White()}, {0.7f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
  sparkles->m_RandomSeed = seed;
  // Comes after the seed is assigned, so that the reset works from the new value.
  sparkles->ResetRandom();
}

}  // namespace

// The helpers repeat these names as string literals, so a rename here has to be made there too.
std::vector<std::string> RenderDemoSortingLayers() {
  return {"Sky", "Far", "Terrain", "Links", "Nodes", "Workers", "Effects"};
}

void BuildRenderDemo(Scene&) {
  SortingLayers::Set(RenderDemoSortingLayers());
  AddCamera();
  AddSky();
  AddTerrain();
  AddStructure();
  AddWorker({-1.9f, 0.75f}, Color(0.30f, 0.56f, 0.96f, 1.0f), false);
  AddWorker({2.3f, 0.35f}, Color(0.93f, 0.42f, 0.58f, 1.0f), true);
  AddBird();
  // Both emitters sit on the goal node's centre; different seeds keep their two bursts from
  // coinciding.
  AddSparkles({0.3f, 3.25f}, c_GoalColor, 11);
  AddSparkles({0.3f, 3.25f}, Color(1.0f, 0.98f, 0.9f, 1.0f), 12);
}

}  // namespace platform
