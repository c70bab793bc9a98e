/// @file Mesh drawing for the world.
#include "platform/render/components/MeshRenderer.h"

#include "platform/render/components/RenderFields.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace platform {

// Transforms the mesh into world-space vertices on each Submit and queues them as triangles sorted
// by the object's position. A mesh that fails to build is remembered by its vertex and triangle
// list sizes and skipped while those stay the same.
REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::DescribeFields(FieldList& fields) {
  Renderer::DescribeFields(fields);
  fields.Add("m_Vertices", m_Mesh.vertices);
  fields.Add("m_Uv", m_Mesh.uv);
  fields.Add("m_Colors", m_Mesh.colors);
  fields.Add("m_Triangles", m_Mesh.triangles);
  fields.Add("m_Color", m_Color);
  fields.Add("m_Texture", m_Texture);
  fields.Add("m_Blend", m_Blend);
}

void MeshRenderer::Submit(RenderContext& context) {
  if (m_Mesh.triangles.empty()) return;
  const Transform& t = transform();
  // A broken mesh is reported once, not every frame, until its lists change size.
  const std::pair<size_t, size_t> shape{m_Mesh.vertices.size(), m_Mesh.triangles.size()};
  // An edit that keeps both list sizes does not trigger another attempt.
  if (shape == m_BrokenShape) return;
  if (!BuildMeshVertices(m_Mesh, t.localToWorldMatrix(), m_Color, m_Vertices, m_Indices,
                         gameObject().GetName())) {
    m_BrokenShape = shape;
    return;
  }
  // Zero sizes mean "nothing broken"; they cannot match a real shape here, since an empty triangle
  // list has already returned.
  m_BrokenShape = {};
  DrawState state;
  state.texture = context.textures.Get(m_Texture).handle;
  state.blend = m_Blend;
  ApplyMaterial(context, state);
  context.batch.AddTriangles(context.KeyFor(*this, t.position()), state, m_Vertices, m_Indices);
}

}  // namespace platform
