/*
 * Builds a scene of three loaded structures side by side: two towers of nodes with a block on top
 * and one block hanging from ropes. A table gives each structure its node template, place and
 * load, and one node manager builds all three in turn, so the current template is shared state
 * that must be set before each build. The scene's builder sets the sorting layers first, then adds
 * camera, landscape, structures and captions. Sizes and positions are world units with the
 * ground's top at y = 0.
 */
#include "StructuresDemo.h"

#include "DemoWidgets.h"

#include "core/config/TemplateAsset.h"
#include "core/screens/ScreenLayout.h"
#include "core/startup/GameScenes.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/BoxCollider2D.h"
#include "platform/physics/joints/DistanceJoint2D.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/render/components/SortingLayers.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/StructureScene.h"
#include "structure/links/RopeVisual.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"
#include "structure/nodes/BallData.h"

#include <string>
#include <vector>

namespace app {
namespace {

using platform::Color;
using platform::SceneObject;

// ROPE selects the hanging build. RIGID and SPRING share the tower and differ by node template and
// load.
enum class Kind { RIGID, SPRING, ROPE };

struct StructureLook {
  Kind kind;
  const char* nodeTemplate;
  // Serves as the caption's text and as the name of its box.
  const char* title;
  float x;       // middle of the structure
  float weight;  // mass of its load
};

// Far enough apart to read as three; a wall between them while they are built keeps the link
// search from joining neighbours.
constexpr StructureLook c_Structures[] = {
    {Kind::RIGID, "Structure/NodeRigid", "Rigid", -2.45f, 16.0f},
    {Kind::SPRING, "Structure/Node", "Spring", 0.0f, 4.0f},
    {Kind::ROPE, "Structure/NodeRope", "Rope", 2.45f, 3.0f},
};

// Lifts the lowest nodes onto the ground and sets the height of the tower's load, so it has to
// match the circle in the templates.
constexpr float c_NodeRadius = 0.35f;  // the shipped templates' circle
constexpr Color c_Horizon{0.80f, 0.91f, 0.98f, 1.0f};
constexpr Color c_SkyTop{0.36f, 0.63f, 0.92f, 1.0f};
constexpr Color c_Hill{0.65f, 0.87f, 0.66f, 1.0f};
constexpr Color c_Grass{0.47f, 0.75f, 0.48f, 1.0f};
constexpr Color c_GrassEdge{0.31f, 0.62f, 0.35f, 1.0f};
constexpr Color c_Weight{0.25f, 0.29f, 0.37f, 1.0f};
constexpr Color c_WeightShine{0.40f, 0.45f, 0.55f, 1.0f};
constexpr Color c_Post{0.55f, 0.42f, 0.31f, 1.0f};
constexpr Color c_DemoInk{0.16f, 0.19f, 0.27f, 0.85f};

platform::SpriteRenderer& AddSprite(SceneObject& object, const char* picture, glm::vec2 size,
                                    Color color, const char* layer, int order) {
  platform::SpriteRenderer* sprite = object.AddComponent<platform::SpriteRenderer>();
  sprite->m_Sprite = picture;
  sprite->m_Size = size;
  sprite->m_Color = color;
  sprite->m_SortingLayerName = layer;
  sprite->m_SortingOrder = order;
  return *sprite;
}

SceneObject& AddPicture(const char* name, const char* picture, glm::vec2 at, glm::vec2 size,
                        Color color, const char* layer, int order = 0,
                        platform::Transform* parent = nullptr) {
  SceneObject& object = *platform::SceneManager::CreateObject(name, parent);
  // A world position, also for a child: the parent is given at creation, and `at` is not relative
  // to it.
  object.transform().SetPosition({at.x, at.y, 0.0f});
  platform::SpriteRenderer& sprite = AddSprite(object, picture, size, color, layer, order);
  // Wrapped in a string to compare the text and not the pointers. Slicing keeps the rounded
  // corners in shape when the box is stretched, as with the tall posts.
  if (std::string(picture) == "rounded-box") {
    sprite.m_DrawMode = platform::SpriteDrawMode::SLICED;
    sprite.m_PixelsPerUnit = 200.0f;
  }
  return object;
}

void AddCamera() {
  SceneObject& object = *platform::SceneManager::CreateObject("Main Camera");
  object.SetTag("MainCamera");
  object.transform().SetPosition({0.0f, 4.3f, -10.0f});
  platform::Camera* camera = object.AddComponent<platform::Camera>();
  // Half the view's height: from y = 4.3 the camera shows -2.3 to 10.9. AddCaptions repeats this
  // number to line up its tags, so change both together.
  camera->m_OrthographicSize = 6.6f;
  camera->m_BackgroundColor = c_Horizon;
}

void AddLandscape() {
  // The gradient runs opaque (top) to clear (bottom): over the horizon colour it is a sky.
  AddPicture("Sky", "gradient-vertical", {0.0f, 8.0f}, {9.0f, 9.0f}, c_SkyTop, "Sky");
  AddPicture("HillLeft", "disc", {-5.5f, -0.4f}, {9.0f, 4.6f}, c_Hill, "Sky", 1);
  AddPicture("HillRight", "disc", {5.0f, -0.6f}, {10.0f, 5.4f}, c_Hill, "Sky", 1);
  SceneObject& ground =
      AddPicture("Ground", "white", {0.0f, -5.0f}, {30.0f, 10.0f}, c_Grass, "Terrain");
  // Same size as the picture. Centred at y = -5 and 10 high, the ground has its top at y = 0,
  // where the towers and posts stand.
  ground.AddComponent<platform::BoxCollider2D>()->SetSize({30.0f, 10.0f});
  // Centred at -0.14 and 0.28 high, so the strip's upper side is level with the ground's top.
  AddPicture("Edge", "white", {0.0f, -0.14f}, {30.0f, 0.28f}, c_GrassEdge, "Terrain", 1,
             &ground.transform());
}

/// A dark block of `size` and `mass` at `at`, with a lighter band along its top.
platform::RigidBody2D& AddWeight(glm::vec2 at, glm::vec2 size, float mass) {
  SceneObject& weight = AddPicture("Weight", "rounded-box", at, size, c_Weight, "Tower", 20);
  // For a 1.7 by 0.7 block the band is 1.394 by 0.14 and sits 0.196 above the middle, inside the
  // block's edge. As a child it moves with the body.
  AddPicture("Shine", "rounded-box", at + glm::vec2(0.0f, size.y * 0.28f),
             {size.x * 0.82f, size.y * 0.2f}, c_WeightShine, "Tower", 21, &weight.transform());
  platform::RigidBody2D* body = weight.AddComponent<platform::RigidBody2D>();
  body->SetMass(mass);
  weight.AddComponent<platform::BoxCollider2D>()->SetSize(size);
  return *body;
}

/// Makes, moves and validates one node at `at`, as a released node is placed.
Ball* Place(BallManager& manager, glm::vec2 at) {
  const glm::vec3 position(at.x, at.y, 0.0f);
  // The index ties the next three calls to this node. Validation comes after the move, so it works
  // on the final position.
  const int index = manager.CreateBall(position, false);
  manager.SetBallPosition(index, position, false, ECheckLinkType::NORMAL);
  manager.ValidateBall(index, false, false, ECheckLinkType::NORMAL, false);
  return manager.GetBall(index);
}

/// Two frozen nodes on the ground and six placed above them in a triangle lattice, a weight on
/// the top pair.
void BuildTower(BallManager& manager, float x, float weight) {
  // A centre one radius above y = 0 makes the frozen pair just touch the ground. The offsets below
  // are counted from here.
  const float y0 = c_NodeRadius;
  manager.CreateShape({BallData(-0.55f, 0.0f, true), BallData(0.55f, 0.0f, true)}, {x, y0}, false,
                      true);
  // Neighbours are all about 1.1 apart: the pairs are 1.1 wide, and a step of 0.55 across and 0.95
  // up is about 1.098 long. The list runs from bottom to top, so each new node finds the ones
  // below it in place.
  const glm::vec2 placed[] = {{0.0f, 0.95f}, {-0.55f, 1.9f}, {0.55f, 1.9f},
                              {0.0f, 2.85f}, {-0.55f, 3.8f}, {0.55f, 3.8f}};
  for (const glm::vec2& offset : placed) Place(manager, {x + offset.x, y0 + offset.y});
  // The top pair's centres are at 4.15 and their upper edges at 4.5. The block's centre at 4.86,
  // less half its height of 0.35, puts its underside at 4.51, so it starts 0.01 clear of the nodes
  // instead of overlapping them.
  AddWeight({x, y0 + 3.8f + c_NodeRadius + 0.36f}, {1.7f, 0.7f}, weight);
}

/// Two posts with a frozen node on each, two nodes hanging below them in a fan of ropes and a
/// weight hanging from the lower one.
void BuildHanging(BallManager& manager, float x, float weight) {
  const float top = 6.6f;
  for (const float side : {-0.85f, 0.85f}) {
    // Centred at half its height, the post reaches from the ground to the anchor at 6.6.
    AddPicture("Post", "rounded-box", {x + side, top * 0.5f}, {0.26f, top}, c_Post, "Terrain", 2);
    // One shape per post, so the two anchors are joined once.
    manager.CreateShape({BallData(0.0f, 0.0f, true)}, {x + side, top}, false, true);
  }
  const glm::vec2 placed[] = {{0.0f, -1.2f}, {0.0f, -2.5f}};
  Ball* lowest = nullptr;
  // Placed from the top down, so after the loop `lowest` is the node at 4.1, the one that carries
  // the load.
  for (const glm::vec2& offset : placed) lowest = Place(manager, {x + offset.x, top + offset.y});
  if (lowest == nullptr) return;

  // The block's centre is at 2.7 and its top at 3.0, which leaves 1.1 of cord below the node at
  // 4.1.
  const glm::vec2 hangsAt(x, top - 2.5f - 1.4f);
  platform::RigidBody2D& load = AddWeight(hangsAt, {1.0f, 0.6f}, weight);
  auto* cord = load.gameObject().AddComponent<platform::DistanceJoint2D>();
  cord->SetConnectedBody(lowest->RB());
  // Half the block's height of 0.6, so the joint holds it at the middle of its top.
  cord->SetAnchor({0.0f, 0.3f});
  // Switched off so that the anchor set next, the node's centre, is the one used.
  cord->SetAutoConfigureConnectedAnchor(false);
  cord->SetConnectedAnchor({0.0f, 0.0f});
  // The cord drawn from the node to the weight's top.
  SceneObject& hook = *platform::SceneManager::CreateObject("Hook", &load.transform());
  // The same offset as the joint's anchor. As a child of the block the hook turns with it, so the
  // drawn cord ends where the joint pulls.
  hook.transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
  SceneObject& line = *platform::SceneManager::CreateObject("Cord");
  // Inactive until the line and both end points are set, so RopeVisual does not start work half
  // wired.
  line.SetActive(false);
  auto* renderer = line.AddComponent<platform::LineRenderer>();
  renderer->m_Width = 0.08f;
  renderer->m_Texture = "link";
  renderer->m_StartColor = c_Weight;
  renderer->m_EndColor = c_Weight;
  renderer->m_SortingLayerName = "Tower";
  renderer->m_SortingOrder = 4;
  auto* visual = line.AddComponent<RopeVisual>();
  visual->m_Line = renderer;
  visual->m_RopePoint = {&lowest->transform(), &hook.transform()};
  line.SetActive(true);
}

void BuildStructures() {
  const std::shared_ptr<SceneObject> authored =
      platform::Resources::LoadTemplate(c_BallManagerTemplate);
  SceneObject* holder = authored ? platform::Instantiate(*authored) : nullptr;
  BallManager* manager = holder != nullptr ? holder->GetComponent<BallManager>() : nullptr;
  // One check covers a missing template, a failed copy and a copy without the manager component.
  // The scene then keeps its landscape and captions but has no structures.
  if (manager == nullptr) {
    platform::Log::Error("The structures demo needs the node manager '{}'", c_BallManagerTemplate);
    return;
  }
  // Walls between the structures while they are built; links do not cross them.
  std::vector<SceneObject*> walls;
  // Halfway between the middles at -2.45, 0 and 2.45. Each wall reaches from y = 0 to 20, above
  // the tallest structure.
  for (const float x : {-1.225f, 1.225f}) {
    SceneObject& wall = *platform::SceneManager::CreateObject("Wall");
    wall.transform().SetPosition({x, 10.0f, 0.0f});
    wall.AddComponent<platform::BoxCollider2D>()->SetSize({0.05f, 20.0f});
    walls.push_back(&wall);
  }
  for (const StructureLook& look : c_Structures) {
    // Sets the template for the nodes made from now on, so it must come before the build of its
    // structure.
    manager->SetBall(TemplateAsset::Load(look.nodeTemplate));
    if (look.kind == Kind::ROPE) {
      BuildHanging(*manager, look.x, look.weight);
    } else {
      BuildTower(*manager, look.x, look.weight);
    }
  }
  // Removed after the last build; taking them away earlier would let the link search reach a
  // neighbour.
  for (SceneObject* wall : walls) platform::Destroy(*wall);
}

void AddCaptions() {
  SceneObject& canvas = *ScreenLayout::CreateCanvas("DemoCanvas", 0, c_DemoReferenceResolution);

  SceneObject& title = *ScreenLayout::AddBox(canvas, "Title", {0.5f, 1.0f}, {0.0f, -130.0f},
                                             {900.0f, 150.0f}, c_DemoInk);
  ScreenLayout::AddCaption(title, "<b>Under load</b>\n<color=#FFB8A8>stress runs white → red</color>",
                           44.0f, false, c_DemoCaptionInset);
  // Under each structure: the canvas is 1080 wide for the camera's 9.0-unit-wide view.
  const float unitsToCanvas = 1080.0f / (2.0f * 6.6f * 540.0f / 960.0f);
  for (const StructureLook& look : c_Structures) {
    SceneObject& tag = *ScreenLayout::AddBox(canvas, look.title, {0.5f, 0.0f},
                                             {look.x * unitsToCanvas, 150.0f}, {300.0f, 96.0f}, c_DemoInk);
    ScreenLayout::AddCaption(tag, look.title, 46.0f, true, c_DemoCaptionInset);
  }
}

}  // namespace

// Answers the build index that Run passes to LoadScene; the builder itself runs with the load.
int RegisterStructuresDemoScene() {
  return platform::SceneManager::RegisterScene("StructuresDemo", &BuildStructuresDemoScene);
}

void BuildStructuresDemoScene(platform::Scene&) {
  // Uses the game's own layer list, set before any sprite or line names a layer such as "Tower" or
  // "Terrain".
  platform::SortingLayers::Set(std::vector<std::string>(std::begin(GameScenes::c_SortingLayers),
                                                        std::end(GameScenes::c_SortingLayers)));
  AddCamera();
  AddLandscape();
  BuildStructures();
  AddCaptions();
}

}  // namespace app
