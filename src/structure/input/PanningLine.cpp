/// @file PanningLine: the line's length into its material.
#include "structure/input/PanningLine.h"

#include "platform/render/components/LineRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

// Measures a line renderer's point path once a frame and hands the total to that renderer's
// material, through the reference taken in Awake.
REGISTER_COMPONENT(PanningLine);

void PanningLine::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_3D", m_3D);
}

void PanningLine::Awake() {
  m_LineRenderer = gameObject().GetComponent<platform::LineRenderer>();
  // Its own copy, so lines sharing a material each keep their own length.
  if (platform::LineRenderer* line = m_LineRenderer.Get()) line->material();
}

void PanningLine::LateUpdate() {
  platform::LineRenderer* line = m_LineRenderer.Get();
  if (line == nullptr) return;
  float length = 0.0f;
  const std::vector<glm::vec3>& points = line->m_Positions;
  // Each point is paired with the one before it, so an empty or single-point line measures 0.
  // Points (0, 0, 0) and (3, 4, 12) give 13 with m_3D and 5 without.
  for (std::size_t i = 1; i < points.size(); ++i) {
    length += m_3D ? glm::distance(points[i - 1], points[i])
                   : glm::distance(glm::vec2(points[i - 1]), glm::vec2(points[i]));
  }
  m_Length = length;
  line->material().SetFloat(c_LineLengthProperty, m_Length);
}
