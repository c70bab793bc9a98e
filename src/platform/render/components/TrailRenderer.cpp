/// @file Trail recording and drawing.
#include "platform/render/components/TrailRenderer.h"

#include "platform/render/components/RenderFields.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace platform {

// Keeps a queue of timed world positions and turns it into a line mesh at draw time. LateUpdate
// feeds it from the game clock, adding at the back and expiring at the front, so the queue stays
// in time order as long as that clock does not run backwards. Submit reads the queue without
// changing it, refills the scratch points, style and mesh, and hands the mesh to the batch.
REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::DescribeFields(FieldList& fields) {
  Renderer::DescribeFields(fields);
  fields.Add("m_Time", m_Time);
  fields.Add("m_MinVertexDistance", m_MinVertexDistance);
  fields.Add("m_Emitting", m_Emitting);
  fields.Add("m_Width", m_Width);
  fields.Add("m_WidthCurve", m_WidthCurve);
  fields.Add("m_ColorKeys", m_ColorKeys);
  fields.Add("m_Texture", m_Texture);
  fields.Add("m_TextureMode", m_TextureMode);
  fields.Add("m_TileLength", m_TileLength);
  fields.Add("m_CapVertices", m_CapVertices);
  fields.Add("m_Blend", m_Blend);
}

void TrailRenderer::LateUpdate() {
  Record(Time::time);
}

void TrailRenderer::Clear() {
  m_Points.clear();
}

glm::vec3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
  return m_Points[static_cast<size_t>(index)].position;
}

// The oldest point is at the front, so the loop can stop at the first one young enough. A point
// exactly m_Time old stays.
void TrailRenderer::DropExpired(float now) {
  while (!m_Points.empty() && now - m_Points.front().time > m_Time) m_Points.pop_front();
}

void TrailRenderer::Record(float now) {
  DropExpired(now);
  // Expiry has already run, so a trail that stopped emitting still shrinks.
  if (!m_Emitting) return;
  const glm::vec3 here = transform().position();
  // An empty queue takes the point at any distance. A negative minimum counts as 0, which records
  // on every call.
  if (!m_Points.empty() &&
      glm::distance(here, m_Points.back().position) < std::max(m_MinVertexDistance, 0.0f))
    return;
  m_Points.push_back({here, now});
}

void TrailRenderer::Submit(RenderContext& context) {
  // Ages are divided by m_Time below, so a zero or negative life has to leave here.
  if (m_Time <= 0.0f) return;
  const float now = context.time;
  m_DrawPoints.clear();
  m_Style.pointTimes.clear();
  // Newest first: the line starts at the object, which the head follows between records.
  if (m_Emitting) {
    // Points and pointTimes grow in step: entry i of one describes entry i of the other.
    m_DrawPoints.push_back(transform().position());
    m_Style.pointTimes.push_back(0.0f);
  }
  for (auto point = m_Points.rbegin(); point != m_Points.rend(); ++point) {
    const float age = now - point->time;
    if (age > m_Time) break;  // expired since the last update, and so is everything older
    m_DrawPoints.push_back(point->position);
    // With m_Time 2, a point recorded 0.5 s ago gets 0.25.
    m_Style.pointTimes.push_back(std::clamp(age / m_Time, 0.0f, 1.0f));
  }
  if (m_DrawPoints.size() < 2) return;

  m_Style.width = m_Width;
  m_Style.widthCurve = m_WidthCurve;
  m_Style.colors = m_ColorKeys.empty()
                       ? ColorGradient::TwoColors(Color::White(), Color::White().WithAlpha(0.0f))
                       : ColorGradient(m_ColorKeys);
  m_Style.textureMode = m_TextureMode;
  m_Style.tileLength = m_TileLength;
  m_Style.capVertices = std::clamp(m_CapVertices, 0, 32);
  BuildLine(m_DrawPoints, m_Style, m_Mesh);
  if (m_Mesh.indices.empty()) return;

  DrawState state;
  state.texture = context.textures.Get(m_Texture).handle;
  state.blend = m_Blend;
  ApplyMaterial(context, state);
  context.batch.AddTriangles(context.KeyFor(*this, m_DrawPoints.front()), state, m_Mesh.vertices,
                             m_Mesh.indices);
}

}  // namespace platform
