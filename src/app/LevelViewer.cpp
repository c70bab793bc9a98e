/*
 * Builds one generated level inside a scene of its own and draws an annotated picture of it. The
 * game's managers are put in the scene first, because generation and the later marking steps reach
 * them through their Instance() calls. Once the level exists, its extent is gathered from the
 * level, goal, balls and requested power-ups, and LayOut turns that into panels. The panel size
 * sets the scale of lines and markers, and the same panels then place the cameras, so measuring
 * has to come before drawing.
 */
#include "LevelViewer.h"

#include "DemoWidgets.h"

#include "level/lifecycle/LevelManager.h"
#include "core/screens/ScreenLayout.h"
#include "core/startup/GameScenes.h"
#include "crowd/goals/Goal.h"
#include "level/LevelScene.h"
#include "powerups/PowerUpsTypes.h"
#include "powerups/SpecialPowerUpSpawnController.h"
#include "level/LevelTypes.h"
#include "level/chunks/ChunkData.h"
#include "level/data/LevelData.h"
#include "level/generation/GenerationView.h"
#include "level/generation/LevelGeneration.h"
#include "level/generation/ProceduralLevel.h"
#include "level/pieces/LevelPieces.h"
#include "level/powerups/PowerUpSpawnHook.h"
#include "level/progression/ProgressionManager.h"
#include "level/zoning/ZoningManager.h"
#include "level/zoning/ZoningSet.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/physics/colliders/PolygonCollider2D.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/render/components/SortingLayers.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/StructureScene.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

using platform::Color;
using platform::SceneObject;

constexpr Color c_ViewerSky{0.86f, 0.93f, 0.98f, 1.0f};
constexpr Color c_OutlineInk{0.13f, 0.16f, 0.24f, 0.95f};
// The legend text in AddCaption repeats this colour and the next three as hex (0.98, 0.72, 0.10 is
// FAB81A), so a change here needs the same change there.
constexpr Color c_LethalInk{0.88f, 0.16f, 0.14f, 1.0f};
constexpr Color c_SlotColor{0.98f, 0.72f, 0.10f, 1.0f};
constexpr Color c_PowerUpColor{0.16f, 0.70f, 0.30f, 1.0f};
constexpr Color c_SpecialColor{0.62f, 0.26f, 0.84f, 1.0f};
constexpr Color c_CheckpointColor{0.20f, 0.55f, 0.90f, 0.7f};
constexpr Color c_GoalZoneColor{0.95f, 0.45f, 0.15f, 0.8f};
constexpr Color c_CaptionInk{0.16f, 0.19f, 0.27f, 0.85f};
constexpr Color c_ViewEdgeColor{0.35f, 0.42f, 0.55f, 0.45f};
/// Units kept around the level's extent.
constexpr float c_FrameMargin = 1.5f;
/// Shares of the screen's height the caption (top) and the legend (bottom) cover.
constexpr float c_CaptionShare = 0.15f;
// With the caption's 0.15 this leaves 0.76 of the height for the panels; LayOut and AddCameras
// both work from that remainder.
constexpr float c_LegendShare = 0.09f;

/// The extent of everything the viewer shows.
struct ViewerExtent {
  // The limits start inside out, so the first point added replaces both. An extent without points
  // stays inverted and must not reach LayOut.
  glm::vec2 min{std::numeric_limits<float>::max()};
  glm::vec2 max{std::numeric_limits<float>::lowest()};

  void Add(glm::vec2 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
};

glm::vec2 ViewerPlanar(glm::vec3 v) { return {v.x, v.y}; }

// Takes the collider's local points into world space in their own order, so a looped line through
// them traces the shape under the object's full transform.
std::vector<glm::vec3> WorldOutline(const platform::PolygonCollider2D& collider) {
  std::vector<glm::vec3> points;
  const platform::Transform& tr = collider.transform();
  for (const glm::vec2 point : collider.points()) points.push_back(tr.TransformPoint({point.x, point.y, 0.0f}));
  return points;
}

// Each line is an object of its own in the active scene. Its points are already in world space, so
// the object's transform is left alone.
void AddViewerLine(const std::string& name, std::vector<glm::vec3> points, bool loop, float width, Color color) {
  SceneObject& object = *platform::SceneManager::CreateObject(name);
  auto* line = object.AddComponent<platform::LineRenderer>();
  line->m_Loop = loop;
  line->m_Width = width;
  line->m_StartColor = color;
  line->m_EndColor = color;
  line->m_SortingLayerName = "Effects";
  line->m_SortingOrder = 10;
  line->SetPositions(std::move(points));
}

// Callers pass a different order for each kind: 1 for slots, 2 for special slots and 3 for
// power-ups, which keeps overlapping markers in a fixed stacking.
void AddViewerMarker(const std::string& name, const char* picture, glm::vec2 at, float size, Color color, int order) {
  SceneObject& object = *platform::SceneManager::CreateObject(name);
  object.transform().SetPosition({at.x, at.y, 0.0f});
  auto* sprite = object.AddComponent<platform::SpriteRenderer>();
  sprite->m_Sprite = picture;
  sprite->m_Size = glm::vec2(size);
  sprite->m_Color = color;
  sprite->m_SortingLayerName = "Labels";
  sprite->m_SortingOrder = order;
}

// An explicit path wins and needs no progression manager. Next comes the requested list, then the
// current one. A null answer means that no setup could be chosen, and the caller treats it as a
// failed build.
std::shared_ptr<ProceduralLevel> ChooseSetup(const LevelViewerRequest& request, ProgressionManager* progression) {
  if (!request.setupPath.empty()) return platform::Resources::Load<ProceduralLevel>(request.setupPath);
  if (progression == nullptr) return nullptr;
  if (request.list) return progression->GetOrdinaryLevel(request.level, *request.list);
  const LevelsList* list = progression->GetCurrentLevelList();
  if (list == nullptr) return nullptr;
  // GetOrdinaryLevel wants a list index, so it is recovered from the element's place in
  // m_LevelsPools: a pointer to the third list gives 2. This holds only while GetCurrentLevelList
  // answers an element of that same vector.
  const int index = static_cast<int>(list - progression->m_LevelsPools.data());
  return progression->GetOrdinaryLevel(request.level, index);
}

/// How the level is cut into panels side by side (rows, for a sideways level) so that a tall
/// level still shows its pieces large enough to read: each panel is a camera on one stretch of
/// the level, the first at the start.
struct Panels {
  bool sideways = false;
  int count = 1;
  /// The level's run along its direction, and its extent across it.
  float from = 0.0f;
  // Includes the frame margin at both ends, as `from` already lies one margin before the extent.
  float length = 0.0f;
  // The low edge in x and the high edge in y, margins included; these are world y values for a
  // sideways level and world x values for a tower.
  glm::vec2 across{0.0f};
  /// Half-height in world units of each panel's camera.
  float size = 1.0f;
};

// Picks the panel count and one zoom shared by all panels. On a 1080 by 1920 screen the usable
// height is 1459.2. A tower 150 long and 15 wide, margins included, has a fit of about 7.4, whose
// root 2.7 gives 2 panels of 75 units each. A panel's aspect is then about 0.37, and the size is
// the larger of 37.5 and 20.3, so 37.5.
Panels LayOut(const ViewerExtent& extent, bool sideways) {
  Panels panels;
  panels.sideways = sideways;
  const glm::vec2 screen = glm::vec2(platform::Camera::ScreenSize());
  const float usable = screen.y * (1.0f - c_CaptionShare - c_LegendShare);
  const glm::vec2 min = extent.min - glm::vec2(c_FrameMargin);
  const glm::vec2 max = extent.max + glm::vec2(c_FrameMargin);
  panels.from = sideways ? min.x : min.y;
  panels.length = sideways ? max.x - min.x : max.y - min.y;
  panels.across = sideways ? glm::vec2(min.y, max.y) : glm::vec2(min.x, max.x);
  const float cross = panels.across.y - panels.across.x;
  // The most panels that still fit the level's width across each of them.
  const float fit = sideways ? panels.length * usable / (screen.x * cross) : panels.length * screen.x / (usable * cross);
  // The root is taken because each added panel both shortens the stretch and narrows the panel, so
  // n panels fit while n squared is at most `fit`. Raising `fit` to at least 1 keeps one panel for
  // a level that is wide for its length, and four is the upper limit.
  panels.count = std::clamp(static_cast<int>(std::floor(std::sqrt(std::max(fit, 1.0f)))), 1, 4);
  const float stretch = panels.length / static_cast<float>(panels.count);
  // Width over height of one panel in pixels: rows keep the full width and share the height,
  // columns the other way round.
  const float panelAspect = sideways ? screen.x * panels.count / usable : screen.x / (panels.count * usable);
  // The size is a half-height, so a horizontal need is divided by the aspect first. Taking the
  // larger of the two needs keeps both the stretch and the full cross extent in view.
  panels.size = sideways ? std::max(0.5f * cross, 0.5f * stretch / panelAspect)
                         : std::max(0.5f * stretch, 0.5f * cross / panelAspect);
  return panels;
}

/// The theme's background colour at `t` (0 at the level's start, 1 at its end); the viewer's
/// sky without a theme.
Color Backdrop(const std::vector<Color>& colours, float t) {
  if (colours.empty()) return c_ViewerSky;
  // Has to be handled apart, because size() - 2 below is unsigned and would wrap round for a
  // single colour.
  if (colours.size() == 1) return colours.front();
  // Spreads `t` over the gaps between colours: with three colours, 0.75 becomes 1.5, halfway
  // between the second and the third.
  const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(colours.size() - 1);
  // At `t` = 1 the position is the last index, which has no following colour. Holding the index at
  // the last pair makes the blend weight 1 there and still gives the last colour.
  const std::size_t i = std::min(static_cast<std::size_t>(at), colours.size() - 2);
  return Color::Lerp(colours[i], colours[i + 1], at - static_cast<float>(i));
}

/// One camera per panel, in a strip between the caption and the legend, each clearing to the
/// theme's colour at its height.
void AddCameras(const Panels& panels, const std::vector<Color>& colours = {}) {
  // Must stay the same share that LayOut used, or the panels' real aspect no longer matches the
  // size computed for them.
  const float height = 1.0f - c_CaptionShare - c_LegendShare;
  const float stretch = panels.length / static_cast<float>(panels.count);
  for (int i = 0; i < panels.count; ++i) {
    SceneObject& object = *platform::SceneManager::CreateObject(fmt::format("Panel {}", i + 1));
    // Only the panel at the level's start carries the tag, so a lookup by tag has a single camera
    // to find among these.
    if (i == 0) object.SetTag("MainCamera");
    auto* camera = object.AddComponent<platform::Camera>();
    camera->m_OrthographicSize = panels.size;
    // Samples the theme at the middle of the panel's stretch: two panels take 0.25 and 0.75, and a
    // single one takes 0.5.
    camera->m_BackgroundColor = Backdrop(colours, (static_cast<float>(i) + 0.5f) / static_cast<float>(panels.count));
    camera->m_Depth = static_cast<float>(i);
    // The camera sits at the centre of its stretch, since the orthographic size reaches equally
    // far to both sides.
    const float along = panels.from + (static_cast<float>(i) + 0.5f) * stretch;
    const float middle = 0.5f * (panels.across.x + panels.across.y);
    const float share = 1.0f / static_cast<float>(panels.count);
    // A hair apart, so the panels read as separate pictures.
    const float gap = panels.count > 1 ? 0.004f : 0.0f;
    if (panels.sideways) {
      object.transform().SetPosition({along, middle, -25.0f});
      const float row = height * share;
      // Rows count down from the top while the rectangle's y counts up from the bottom, hence the
      // reversed index. With two rows of 0.38, the first starts at 0.47 and the second at 0.09,
      // each plus the gap.
      camera->m_Rect = {0.0f, c_LegendShare + row * static_cast<float>(panels.count - 1 - i) + gap, 1.0f, row - 2.0f * gap};
    } else {
      object.transform().SetPosition({middle, along, -25.0f});
      // Columns run left to right, so the level's start is at the left and each next panel
      // continues above the previous one's top edge.
      camera->m_Rect = {share * static_cast<float>(i) + gap, c_LegendShare, share - 2.0f * gap, height};
    }
  }
}

/// Outlines every collider of the level: lethal ones in red.
void OutlineColliders(const SceneObject& level, float width) {
  int index = 0;
  for (const platform::PolygonCollider2D* collider : level.GetComponentsInChildren<platform::PolygonCollider2D>()) {
    std::vector<glm::vec3> points = WorldOutline(*collider);
    // Being a trigger is the whole test for lethal here, so a trigger collider with another
    // purpose would be drawn in red as well.
    AddViewerLine(fmt::format("Outline_{}", index++), std::move(points), true, width,
            collider->isTrigger() ? c_LethalInk : c_OutlineInk);
  }
}

// One counter runs through all three kinds, so the number in a marker's name is unique but does
// not start at 0 for each kind.
void MarkSlots(const SceneObject& level, float size) {
  int index = 0;
  for (ChunkData* chunk : level.GetComponentsInChildren<ChunkData>()) {
    const platform::Transform& tr = chunk->transform();
    for (const PowerUpSpots& slot : chunk->m_PowerUpSpawnPoints) {
      for (const glm::vec2 local : slot.m_Positions) {
        // These positions are local to the chunk, so they go through its full transform and follow
        // its rotation and scale.
        AddViewerMarker(fmt::format("Slot_{}", index++), "ring", ViewerPlanar(tr.TransformPoint({local.x, local.y, 0.0f})), size,
                  c_SlotColor, 1);
      }
    }
    // Special slots are offsets added to the chunk's world position alone; unlike the slots above,
    // they ignore its rotation and scale.
    const glm::vec2 origin = ViewerPlanar(tr.position());
    for (const PowerUpSpots& slot : chunk->m_SpecialPowerUps) {
      for (const glm::vec2 offset : slot.m_Positions) {
        AddViewerMarker(fmt::format("SpecialSlot_{}", index++), "star", origin + offset, size * 1.1f, c_SpecialColor, 2);
      }
    }
  }
  // Requests already hold world positions. The disc is 0.7 of the slot size, so a slot's ring
  // stays visible around a power-up placed on it.
  for (const PowerUpRequest& request : PowerUpSpawnHook::Requests()) {
    AddViewerMarker(fmt::format("PowerUp_{}", index++), "disc", ViewerPlanar(request.m_Position), size * 0.7f, c_PowerUpColor, 3);
  }
}

void MarkHeights(const LevelManager& manager, float left, float right, float width) {
  const int start = manager.StartingLevelHeight();
  const int spacing = manager.m_LevelCheckpointSize;
  // A spacing of zero or less would keep the loop from ever reaching the top, so no checkpoints
  // are drawn then.
  if (spacing > 0) {
    // Neither end gets a line: from 0 with a spacing of 50 and a top of 120, the lines are at 50
    // and 100, and a checkpoint exactly at the top is left out.
    for (int height = start + spacing; height < manager.m_CurrentLevelTop(); height += spacing) {
      const float y = static_cast<float>(height);
      AddViewerLine(fmt::format("Checkpoint_{}", height), {{left, y, 0.0f}, {right, y, 0.0f}}, false, width * 0.6f,
              c_CheckpointColor);
    }
  }
  // The zone's lower edge is measured down from the level's top: a top of 120 and a goal height of
  // 20 put the line at 100.
  const float zone = static_cast<float>(manager.m_CurrentLevelTop() - manager.m_GoalHeight);
  AddViewerLine("GoalZone", {{left, zone, 0.0f}, {right, zone, 0.0f}}, false, width * 0.6f, c_GoalZoneColor);
}

/// The edges of the view the level is laid out for: a tower lives between them.
void MarkView(float bottom, float top, float width) {
  // The view is centred on x = 0, so one half-width gives both edges and the sign of x picks the
  // name.
  const float half = GenerationView::HalfWidth();
  for (const float x : {-half, half}) {
    AddViewerLine(x < 0.0f ? "ViewLeft" : "ViewRight", {{x, bottom, 0.0f}, {x, top, 0.0f}}, false, width * 0.5f,
            c_ViewEdgeColor);
  }
}

// Works on a level that is already built, as the height and the hash are read from the manager.
// The name falls back to the setup's own when no level name is set, and the theme is left out when
// no zoning set is current.
void AddCaption(const LevelViewerRequest& request, const ProceduralLevel& setup, const LevelManager& manager,
                std::size_t pieces) {
  SceneObject& canvas = *ScreenLayout::CreateCanvas("ViewerCanvas", 0, c_DemoReferenceResolution);
  const std::string name = setup.m_LevelName.empty() ? setup.GetName() : setup.m_LevelName;
  const ZoningManager* zoning = ZoningManager::Instance();
  const std::string theme =
      zoning != nullptr && zoning->m_CurrentSet != nullptr ? " · " + zoning->m_CurrentSet->GetName() : std::string();
  // Shows the level counted from 1 while requests and log lines count from 0, so "Level 1" here is
  // level 0 in the log. The hash is padded to sixteen hex digits, the same form as in the log.
  const std::string title =
      fmt::format("<b>Level {}</b>  {}{}\nheight {} · {} pieces · hash {:016x}", request.level + 1, name, theme,
                  manager.m_CurrentLevelHeight, pieces, LevelPieces::LevelHash(manager));
  SceneObject& box = *ScreenLayout::AddBox(canvas, "Title", {0.5f, 1.0f}, {0.0f, -110.0f}, {1020.0f, 150.0f},
                                          c_CaptionInk);
  ScreenLayout::AddCaption(box, title, 38.0f, false, c_DemoCaptionInset);
  SceneObject& legend = *ScreenLayout::AddBox(canvas, "Legend", {0.5f, 0.0f}, {0.0f, 70.0f}, {1020.0f, 90.0f},
                                             c_CaptionInk);
  ScreenLayout::AddCaption(legend,
                           "<color=#FAB81A>○ slot</color>   <color=#29B34D>● power-up</color>   "
                           "<color=#9E42D6>★ special</color>   <color=#E02924>lethal</color>",
                           34.0f, true, c_DemoCaptionInset);
}

// Holds the one request that outlives registration, since the scene is built later, after the
// caller's object may be gone.
LevelViewerRequest& ViewerRequest() {
  static LevelViewerRequest request;
  return request;
}

}  // namespace

int RegisterLevelViewerScene(const LevelViewerRequest& request) {
  // The callback reads this when the scene is built and captures nothing, so registering again
  // also changes what an earlier registration builds.
  ViewerRequest() = request;
  return platform::SceneManager::RegisterScene("LevelViewer",
                                               [](platform::Scene&) { BuildLevelViewerScene(ViewerRequest()); });
}

bool BuildLevelViewerScene(const LevelViewerRequest& request) {
  platform::SortingLayers::Set(std::vector<std::string>(std::begin(GameScenes::c_SortingLayers),
                                                        std::end(GameScenes::c_SortingLayers)));
  RegisterLevelTypes();
  const std::shared_ptr<SceneObject> ballManager = platform::Resources::LoadTemplate(c_BallManagerTemplate);
  // A missing template does not stop the build; the extent below simply goes without balls if
  // there is no ball manager.
  if (ballManager != nullptr) platform::Instantiate(*ballManager);
  AddLevelManagersToScene(platform::SceneManager::GetActiveScene());
  // The special power-up the game would place, as this build's remote values have them on;
  // the viewer saves nothing.
  RegisterPowerUpsTypes();
  auto* special = platform::SceneManager::CreateObject("SpecialPowerUps")->AddComponent<SpecialPowerUpSpawnController>();
  special->m_Active = true;
  special->m_SaveAtOnce = false;

  // Fetched only after the managers were added to the scene. Either may still be null, which the
  // checks below turn into a failed build.
  LevelManager* manager = LevelManager::Instance();
  ProgressionManager* progression = ProgressionManager::Instance();
  const std::shared_ptr<ProceduralLevel> setup = ChooseSetup(request, progression);
  const TemplateAsset* levelTemplate = progression != nullptr ? progression->TemplateForIndex(request.level) : nullptr;
  LevelData* level = nullptr;
  // Generation needs the manager, the setup and the template together; if one is missing, `level`
  // stays null and the failure branch below reports it.
  if (manager != nullptr && setup != nullptr && levelTemplate != nullptr) {
    level = LevelGeneration::BuildLevel(*manager, *levelTemplate, request.level, setup, false);
  }
  // A level that was made but did not finish initialising counts as a failure too, because its
  // goal and heights are read further down.
  if (level == nullptr || !level->Initialized()) {
    platform::Log::Error("The level viewer could not build level {} (setup '{}')", request.level,
                         setup != nullptr ? setup->GetPath() : request.setupPath);
    // Gives the scene a camera on a plain 10 by 10 area around the origin even though there is no
    // level to frame.
    AddCameras(LayOut(ViewerExtent{{-5.0f, -5.0f}, {5.0f, 5.0f}}, false));
    return false;
  }

  // First the extent of the level, to size the camera and everything drawn at its scale: the
  // view's width (the ground reaches beyond it on both sides) from below the level's start to
  // above its goal; a sideways level from its start to its goal.
  ViewerExtent extent;
  // The direction's x part decides the axis, and from here on the level's top is read as an x
  // position for a sideways level and as a height for a tower.
  const bool sideways = setup->GetLevelDirection().x > 0.5f;
  const float top = static_cast<float>(manager->m_CurrentLevelTop());
  const float ground = level->transform().position().y;
  if (sideways) {
    extent.Add({-6.0f, ground - 4.0f});
    extent.Add({top + 6.0f, ground + 4.0f});
  } else {
    extent.Add({-GenerationView::HalfWidth(), ground - 4.0f});
    extent.Add({GenerationView::HalfWidth(), top + 4.0f});
  }
  // The goal may be missing. The 4 units above its position leave room for the goal itself.
  if (const Goal* goal = level->GetGoal()) extent.Add(ViewerPlanar(goal->transform().position()) + glm::vec2(0.0f, 4.0f));
  if (const BallManager* balls = BallManager::Instance()) {
    // Entries can be empty references, so each is tested before its position is read.
    for (const platform::Ref<Ball>& ball : balls->m_Balls) {
      if (ball) extent.Add(ViewerPlanar(ball->transform().position()));
    }
  }
  for (const PowerUpRequest& powerUp : PowerUpSpawnHook::Requests()) extent.Add(ViewerPlanar(powerUp.m_Position));
  // Lines and markers grow with the zoom, so they read the same at any level's height.
  const Panels panels = LayOut(extent, sideways);
  // A half-height of 8 units is scale 1. At a size of 37.5 the scale is about 4.7, giving lines
  // about 0.23 wide and markers about 2.3; the lower bounds below stop both from getting too thin
  // or small in a close view.
  const float scale = panels.size / 8.0f;
  const float lineWidth = std::max(0.06f, 0.05f * scale);
  OutlineColliders(level->gameObject(), lineWidth);
  MarkSlots(level->gameObject(), std::max(0.9f, 0.5f * scale));
  // The height lines run on through the frame margin to the edge of the laid-out area, past the
  // level's own extent.
  MarkHeights(*manager, extent.min.x - c_FrameMargin, extent.max.x + c_FrameMargin, lineWidth);
  // The view's edges are fixed x positions, which bound a tower but would cut across a sideways
  // level.
  if (!sideways) MarkView(extent.min.y, extent.max.y, lineWidth);
  const ZoningManager* zoning = ZoningManager::Instance();
  AddCameras(panels, zoning != nullptr && zoning->m_CurrentSet != nullptr ? zoning->m_CurrentSet->m_Colors
                                                                           : std::vector<Color>());
  // The piece count comes from the setup, the same object that was handed to generation.
  AddCaption(request, *setup, *manager, setup->m_PlacedPieces.size());
  platform::Log::Info("Level viewer: level {} with '{}', {} units high, hash {:016x}", request.level, setup->GetPath(),
                      manager->m_CurrentLevelHeight, LevelPieces::LevelHash(*manager));
  return true;
}

}  // namespace app
