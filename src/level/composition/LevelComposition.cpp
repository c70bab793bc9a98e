/// @file LevelComposition: the boundaries, the start and the goal of a composed level.
#include "level/composition/LevelComposition.h"

#include "level/terrain/Generator2D.h"
#include "level/terrain/GeneratorSet.h"
#include "platform/assets/AssetField.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateJson.h"
#include "platform/scene/Transform.h"

#include <glm/trigonometric.hpp>

#include <cmath>
#include <fstream>

// Builds a bounded level as children of the composer's object. Generate clears earlier pieces,
// then takes the four sides in turn: BoundaryLayout cuts a side into spans, and AddGenerator
// clones one piece of the generator set for each span. The start and goal are placed last, from
// the bounds alone, so they do not depend on the pieces. The piece lists tie the steps together:
// they tell AddGenerator which kind to clone and ClearLevel what to destroy. SaveTemplate writes
// the object as it stands at that moment.
REGISTER_COMPONENT(LevelComposition);

void LevelComposition::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_GeneratorSet", m_GeneratorSet);
  fields.Add("m_GoalPrefab", m_GoalPrefab);
  fields.Add("m_Bounds", m_Bounds);
  fields.Add("m_Direction", m_Direction);
  fields.Add("m_StartToGoalCenter", m_StartToGoalCenter);
  fields.Add("m_StartToGoalDistance", m_StartToGoalDistance);
  fields.Add("m_FloorSettings", m_FloorSettings);
  fields.Add("m_CeilingSettings", m_CeilingSettings);
  fields.Add("m_RightWallSettings", m_RightWallSettings);
  fields.Add("m_LeftWallSettings", m_LeftWallSettings);
  fields.Add("m_Start", m_Start);
  fields.Add("m_Goal", m_Goal);
}

// The actions hold a Ref, not the bare pointer, and look it up at each press, so an action does
// nothing once the Ref yields null.
void LevelComposition::OnEnable() {
  const platform::Ref<LevelComposition> self(this);
  platform::DebugPanel::AddAction(c_DebugCategory, "Generate", [self] {
    if (LevelComposition* composer = self.Get()) composer->Generate();
  });
  platform::DebugPanel::AddAction(c_DebugCategory, "Clear Level", [self] {
    if (LevelComposition* composer = self.Get()) composer->ClearLevel();
  });
  platform::DebugPanel::AddAction(c_DebugCategory, "Save As Template", [self] {
    LevelComposition* composer = self.Get();
    if (composer == nullptr) return;
    // The path is relative, so the file lands in the process's working directory. An object named
    // Cave is saved as ComposedCave.json.
    const std::string name = "Composed" + composer->gameObject().GetName();
    composer->SaveTemplate(name + ".json", name);
  });
}

void LevelComposition::OnDisable() { platform::DebugPanel::RemoveCategory(c_DebugCategory); }

float LevelComposition::DirectionAngle(LevelDirections direction) {
  switch (direction) {
    case LevelDirections::UP: return 90.0f;
    case LevelDirections::DOWN: return 270.0f;
    case LevelDirections::LEFT: return 180.0f;
    case LevelDirections::RIGHT: return 0.0f;
    case LevelDirections::UPLEFT: return 135.0f;
    case LevelDirections::DOWNLEFT: return 225.0f;
    case LevelDirections::DOWNRIGHT: return 315.0f;
    case LevelDirections::UPRIGHT: return 45.0f;
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new direction lacks its case.
  return 0.0f;
}

// The default bounds (-5.5, 0, 11, 30) give the local centre (0, 15), which then goes through the
// transform.
glm::vec2 LevelComposition::LevelCenter() const {
  const glm::vec2 centre{m_Bounds.x + 0.5f * m_Bounds.z, m_Bounds.y + 0.5f * m_Bounds.w};
  return glm::vec2(transform().TransformPoint({centre, 0.0f}));
}

// The corner goes through as a point and the size as a vector, so the composer's position moves
// the corner but is not added to the size.
CompositionRect LevelComposition::WorldBounds() const {
  const glm::vec3 corner = transform().TransformPoint({m_Bounds.x, m_Bounds.y, 0.0f});
  const glm::vec3 size = transform().TransformVector({m_Bounds.z, m_Bounds.w, 0.0f});
  return {glm::vec2(corner), glm::vec2(size)};
}

// Thicknesses are taken off in the composer's own frame, before the transform. With the default
// bounds and all four sides 1 thick, the local corner is (-4.5, 1) and the size (9, 28). An
// inactive side takes off 0.
CompositionRect LevelComposition::WorldWallMargins() {
  const float left = m_LeftWallSettings.GetSize();
  const float right = m_RightWallSettings.GetSize();
  const float top = m_CeilingSettings.GetSize();
  const float bottom = m_FloorSettings.GetSize();
  m_WallMargins = {left, right, top, bottom};
  const glm::vec3 corner = transform().TransformPoint({m_Bounds.x + left, m_Bounds.y + bottom, 0.0f});
  const glm::vec3 size = transform().TransformVector({m_Bounds.z - left - right, m_Bounds.w - top - bottom, 0.0f});
  return {glm::vec2(corner), glm::vec2(size)};
}

void LevelComposition::Generate() {
  // Start and goal are made once and kept: later runs only move them, and objects already assigned
  // to the fields are used as they are.
  if (!m_Start) m_Start = gameObject().CreateChild("Start");
  if (!m_Goal) {
    platform::SceneObject* goal = nullptr;
    if (const platform::SceneObject* authored = m_GoalPrefab.Get()) {
      goal = platform::Instantiate(*authored, &transform());
    } else {
      goal = gameObject().CreateChild("Goal");
    }
    m_Goal = goal;
  }
  // Must come before the sides are laid, because AddGenerator appends to the same lists that this
  // empties.
  ClearLevel();
  if (m_GeneratorSet == nullptr) {
    platform::Log::Error("{} [LevelComposition]: no generator set; only the start and the goal are placed", gameObject().GetName());
  } else {
    // The sides draw from the same random generator as the start and goal, so changing this order
    // changes the level that a given random sequence produces.
    GenerateBoundaries(m_FloorSettings, LevelSides::BOTTOM);
    GenerateBoundaries(m_CeilingSettings, LevelSides::TOP);
    GenerateBoundaries(m_LeftWallSettings, LevelSides::LEFT);
    GenerateBoundaries(m_RightWallSettings, LevelSides::RIGHT);
  }
  PlaceStartAndGoal();
}

void LevelComposition::ClearLevel() {
  // The pieces go at the end of the frame, as anything destroyed in play.
  for (std::vector<platform::Ref<Generator2D>>* list : {&m_Floors, &m_Ceilings, &m_Walls, &m_Platforms}) {
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
      if (Generator2D* piece = it->Get()) platform::Destroy(piece->gameObject());
    }
    // Emptied at once, though the objects last until the end of the frame, so Generate can refill
    // the lists straight away without the old pieces among them.
    list->clear();
  }
}

// Lays one side: the layout gives positions along it, and the middle of its band gives the
// position across it. With default bounds, an unmoved composer and a floor 1 thick without holes,
// the single span is 11 long and its piece is centred at (0, 0.5).
void LevelComposition::GenerateBoundaries(const BoundarySettings& settings, LevelSides side) {
  if (!settings.m_Active || m_GeneratorSet == nullptr) return;
  const bool horizontal = side == LevelSides::TOP || side == LevelSides::BOTTOM;
  const bool live = side == LevelSides::BOTTOM ? m_GeneratorSet->HasFloors()
                    : side == LevelSides::TOP  ? m_GeneratorSet->HasCeilings()
                                               : m_GeneratorSet->HasWalls();
  // Leaves before the layout is drawn, so a side without templates uses up no random numbers.
  if (!live) return;
  std::vector<platform::Ref<Generator2D>>& list = side == LevelSides::BOTTOM ? m_Floors
                                                  : side == LevelSides::TOP  ? m_Ceilings
                                                                             : m_Walls;
  const CompositionRect b = WorldBounds();
  const CompositionRect m = WorldWallMargins();
  // Floor and ceiling run the full width and walls the full height, so their bands overlap in the
  // corners.
  const float extent = horizontal ? b.size.x : b.size.y;
  // Thicknesses are measured between the two transformed rectangles, which puts them in the same
  // units as the positions below.
  const float left = m.min.x - b.min.x;
  const float right = b.max().x - m.max().x;
  const float top = b.max().y - m.max().y;
  const float bottom = m.min.y - b.min.y;
  float across = 0.0f;
  float thickness = 0.0f;
  const char* name = "floor";
  switch (side) {
    case LevelSides::LEFT: across = b.min.x + left * 0.5f; thickness = left; name = "left wall"; break;
    case LevelSides::RIGHT: across = b.max().x - right * 0.5f; thickness = right; name = "right wall"; break;
    case LevelSides::TOP: across = b.max().y - top * 0.5f; thickness = top; name = "ceiling"; break;
    case LevelSides::BOTTOM: across = b.min.y + bottom * 0.5f; thickness = bottom; break;
  }
  const float z = transform().position().z;
  const BoundaryLayout layout = BoundaryLayout::Make(settings, extent, name);
  for (const BoundaryLayout::Span& span : layout.spans) {
    // Offsets count from the side's low end (left or bottom). Half the length is added because a
    // piece is positioned by its middle.
    const float along = (horizontal ? b.min.x : b.min.y) + span.offset + span.length * 0.5f;
    if (horizontal) {
      AddGenerator(list, along, across, z, span.length, thickness);
    } else {
      AddGenerator(list, across, along, z, thickness, span.length);
    }
  }
}

// The kind of piece follows from the address of `list`, so callers must pass the member list
// itself. A copy, or any list other than floors, ceilings and walls, draws a platform.
Generator2D* LevelComposition::AddGenerator(std::vector<platform::Ref<Generator2D>>& list, float x, float y, float z,
                                            float width, float height) {
  // The set clones the template it draws at the origin.
  platform::SceneObject* copy = &list == &m_Floors     ? m_GeneratorSet->GetFloor()
                                : &list == &m_Ceilings ? m_GeneratorSet->GetCeiling()
                                : &list == &m_Walls    ? m_GeneratorSet->GetWall()
                                                       : m_GeneratorSet->GetPlatform();
  if (copy == nullptr) return nullptr;
  copy->transform().SetParent(&transform());
  // Set after the parent, so the final position holds whatever reparenting does to the old one.
  copy->transform().SetPosition({x, y, z});
  Generator2D* generator = copy->GetComponent<Generator2D>();
  if (generator == nullptr) return nullptr;
  list.emplace_back(generator);
  // The size goes in before Generate, so that the terrain is built with the span's measures.
  generator->SetSize({width, height});
  generator->Generate();
  return generator;
}

// Puts start and goal half the drawn distance either side of one centre, on a line up to 20
// degrees off m_Direction. For UP, a drawn angle of 90 and distance of 12 around (0, 15) give a
// start at (0, 9) and a goal at (0, 21). Each keeps its own z.
void LevelComposition::PlaceStartAndGoal() {
  const float d = platform::Random::Range(m_StartToGoalDistance.x, m_StartToGoalDistance.y);
  const float theta =
      glm::radians(DirectionAngle(m_Direction) + platform::Random::Range(-c_StartToGoalAngle, c_StartToGoalAngle));
  const glm::vec2 u{std::cos(theta), std::sin(theta)};
  // The offset is added after the bounds are transformed, so the composer's rotation and scale do
  // not affect it.
  const glm::vec2 c = WorldBounds().center() + m_StartToGoalCenter;
  if (platform::SceneObject* start = m_Start.Get()) {
    const glm::vec2 p = c - 0.5f * d * u;
    start->transform().SetPosition({p, start->transform().position().z});
  }
  if (platform::SceneObject* goal = m_Goal.Get()) {
    const glm::vec2 p = c + 0.5f * d * u;
    goal->transform().SetPosition({p, goal->transform().position().z});
  }
}

bool LevelComposition::SaveTemplate(const std::string& path, const std::string& name) const {
  // The composed pieces, start and goal, without the composer itself: a pre-built level holds
  // pieces only, so a level setup copying it composes nothing again.
  nlohmann::json json = platform::TemplateJson::ToJson(gameObject());
  json["name"] = name;
  // Filters the root's own component list only; children are written as they are.
  if (auto components = json.find("components"); components != json.end()) {
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& component : *components) {
      if (component.value("type", "") != "LevelComposition") kept.push_back(component);
    }
    *components = kept;
  }
  // Replaces the root's whole transform entry, so the place where the composer stood is not
  // carried into the template.
  json["transform"] = {{"position", {0, 0, 0}}};
  json["version"] = 1;
  std::ofstream out(path);
  out << json.dump(2) << "\n";
  // A file that could not be opened leaves the stream failed and the insertion does nothing, so
  // the open needs no check of its own.
  if (!out) {
    platform::Log::Error("{} [LevelComposition]: could not write the template '{}'", gameObject().GetName(), path);
    return false;
  }
  platform::Log::Info("{} [LevelComposition]: saved {} pieces as '{}'", gameObject().GetName(),
                      m_Floors.size() + m_Ceilings.size() + m_Walls.size(), path);
  return true;
}
