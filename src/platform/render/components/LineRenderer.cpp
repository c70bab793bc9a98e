/// @file Line renderer geometry per frame.
#include "platform/render/components/LineRenderer.h"

#include "platform/log/Log.h"
#include "platform/render/components/RenderFields.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace platform {

// Turns a list of points into a textured triangle mesh and adds it to the frame's batch. Submit
// brings the points to world space if needed, gathers the fields into a LineStyle, has BuildLine
// fill the mesh, and hands that over with one sort key and draw state. Nothing is kept between
// calls except buffers for reuse, so changes to points, colours or width show at the next Submit.
REGISTER_COMPONENT(LineRenderer);

void LineRenderer::DescribeFields(FieldList& fields) {
  Renderer::DescribeFields(fields);
  fields.Add("m_Positions", m_Positions);
  fields.Add("m_UseWorldSpace", m_UseWorldSpace);
  fields.Add("m_Loop", m_Loop);
  fields.Add("m_Width", m_Width);
  fields.Add("m_WidthCurve", m_WidthCurve);
  fields.Add("m_StartColor", m_StartColor);
  fields.Add("m_EndColor", m_EndColor);
  fields.Add("m_ColorKeys", m_ColorKeys);
  fields.Add("m_AlphaKeys", m_AlphaKeys);
  fields.Add("m_Texture", m_Texture);
  fields.Add("m_TextureMode", m_TextureMode);
  fields.Add("m_TileLength", m_TileLength);
  fields.Add("m_TextureScrollSpeed", m_TextureScrollSpeed);
  fields.Add("m_CapVertices", m_CapVertices);
  fields.Add("m_Blend", m_Blend);
}

void LineRenderer::SetPositionCount(int count) {
  // A negative count empties the line; points added by growing start at zero until they are set.
  m_Positions.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Warning("LineRenderer on '{}': position {} is outside its {} points",
                 gameObject().GetName(), index, positionCount());
    return;
  }
  m_Positions[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  // Unlike SetPosition this gives no warning; the zero it returns can't be told from a real point
  // at the origin.
  if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
  return m_Positions[static_cast<size_t>(index)];
}

void LineRenderer::SetColorGradient(const ColorGradient& gradient) {
  m_ColorKeys = gradient.Keys();
  m_AlphaKeys = gradient.AlphaKeys();
}

ColorGradient LineRenderer::colorGradient() const {
  if (m_ColorKeys.empty()) {
    ColorGradient ends = ColorGradient::TwoColors(m_StartColor, m_EndColor);
    // Alpha keys replace the alpha of the two end colours while their colour keys stay, so a fade
    // works without colour keys.
    return m_AlphaKeys.empty() ? ends : ColorGradient(ends.Keys(), m_AlphaKeys);
  }
  return ColorGradient(m_ColorKeys, m_AlphaKeys);
}

void LineRenderer::Submit(RenderContext& context) {
  if (m_Positions.size() < 2) return;
  // World-space points are used in place; only local ones are copied, into a member whose storage
  // is reused from frame to frame.
  const std::vector<glm::vec3>* points = &m_Positions;
  if (!m_UseWorldSpace) {
    const glm::mat4& toWorld = transform().localToWorldMatrix();
    m_WorldPoints.clear();
    for (const glm::vec3& p : m_Positions)
      m_WorldPoints.push_back(glm::vec3(toWorld * glm::vec4(p, 1.0f)));
    points = &m_WorldPoints;
  }
  LineStyle style;
  style.width = m_Width;
  style.widthCurve = m_WidthCurve;
  style.colors = colorGradient();
  style.loop = m_Loop;
  style.textureMode = m_TextureMode;
  style.tileLength = m_TileLength;
  // Taken from the absolute time, not summed per frame: a speed of 0.5 at time 4 gives an offset
  // of 2.
  style.uvOffset = m_TextureScrollSpeed * context.time;
  style.capVertices = std::clamp(m_CapVertices, 0, 32);
  BuildLine(*points, style, m_Mesh);
  // Points may still yield no triangles, and then there is nothing to sort or draw.
  if (m_Mesh.indices.empty()) return;

  // The line sorts by its middle point, the fairest single depth for a long line.
  glm::vec3 middle(0.0f);
  // This is the mean of the points, not the midpoint by length: x values 0, 0 and 9 give 3. Points
  // crowded at one end pull the depth there. At least two points are certain here, so the division
  // holds.
  for (const glm::vec3& p : *points) middle += p;
  middle /= static_cast<float>(points->size());
  DrawState state;
  state.texture = context.textures.Get(m_Texture).handle;
  state.blend = m_Blend;
  ApplyMaterial(context, state);
  context.batch.AddTriangles(context.KeyFor(*this, middle), state, m_Mesh.vertices, m_Mesh.indices);
}

}  // namespace platform
