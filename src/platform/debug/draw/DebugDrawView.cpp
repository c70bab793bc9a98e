/// @file Debug shapes as ImGui lines, circles, quads and text.
#include "platform/debug/draw/DebugDrawView.h"

#include "platform/debug/draw/DebugDraw.h"

#include <imgui.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace platform {
namespace {

// Turns the stored debug shapes into ImGui draw-list calls. Each world point goes through one
// Projector, which applies the camera and then the pixel scale, and DrawShape picks the call by
// kind. Line thickness stays in ImGui units, while box and circle sizes are projected and so
// follow the camera.
constexpr float c_Thickness = 1.5f;

class Projector {
 public:
  Projector(const CameraView& camera, glm::vec2 pixelScale)
      : m_Camera(camera), m_Scale(pixelScale) {}
  ImVec2 operator()(glm::vec2 world) const {
    const glm::vec3 screen = m_Camera.WorldToScreen(glm::vec3(world, 0.0f));
    return {screen.x / m_Scale.x, screen.y / m_Scale.y};
  }

 private:
  // Held by reference, so the camera view must outlive the projector.
  const CameraView& m_Camera;
  glm::vec2 m_Scale;
};

ImU32 ToImColor(const Color& color) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

void DrawBox(ImDrawList& list, const Projector& project, const DebugShape& shape, ImU32 color) {
  const float radians = glm::radians(shape.angle);
  // Half-extents along the turned axes: size (4, 2) at 90 degrees gives axisX (0, 2) and axisY
  // (-1, 0). The corners below go round in order, so the outline does not cross itself.
  const glm::vec2 axisX = glm::vec2(std::cos(radians), std::sin(radians)) * (shape.to.x * 0.5f);
  const glm::vec2 axisY = glm::vec2(-std::sin(radians), std::cos(radians)) * (shape.to.y * 0.5f);
  list.AddQuad(project(shape.from - axisX - axisY), project(shape.from + axisX - axisY),
               project(shape.from + axisX + axisY), project(shape.from - axisX + axisY), color,
               c_Thickness);
}

void DrawShape(ImDrawList& list, const Projector& project, const DebugShape& shape) {
  const ImU32 color = ToImColor(shape.color);
  switch (shape.kind) {
    case DebugShape::Kind::LINE:
      list.AddLine(project(shape.from), project(shape.to), color, c_Thickness);
      return;
    case DebugShape::Kind::CIRCLE: {
      const ImVec2 centre = project(shape.from);
      // Projecting a rim point converts the radius to ImGui units; taking the full distance keeps
      // it right when the view is rotated.
      const ImVec2 edge = project(shape.from + glm::vec2(shape.radius, 0.0f));
      const float radius = std::hypot(edge.x - centre.x, edge.y - centre.y);
      // Zero segments lets ImGui choose the count from the radius.
      list.AddCircle(centre, radius, color, 0, c_Thickness);
      return;
    }
    case DebugShape::Kind::BOX:
      DrawBox(list, project, shape, color);
      return;
    case DebugShape::Kind::TEXT:
      list.AddText(project(shape.from), color, shape.text.c_str());
      return;
  }
}

}  // namespace

void DrawDebugShapes(const CameraView& camera, glm::vec2 pixelScale) {
  // The background list lies behind ImGui's windows, so shapes never cover the overlay's own
  // controls.
  ImDrawList* list = ImGui::GetBackgroundDrawList();
  const Projector project(camera, pixelScale);
  for (const DebugShape& shape : DebugDraw::Shapes()) DrawShape(*list, project, shape);
}

}  // namespace platform
