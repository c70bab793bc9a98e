/// @file The mesh renderer: a triangle mesh with vertex colours and a picture.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/components/Renderer.h"
#include "platform/render/geometry/Mesh.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

/// Draws its mesh (in the object's local space) tinted by m_Color.
class MeshRenderer : public Renderer {
 public:
  void DescribeFields(FieldList& fields) override;
  void Submit(RenderContext& context) override;

  Mesh m_Mesh;
  Color m_Color = Color::White();
  /// Picture name in the texture library; "white" draws the vertex colours only.
  std::string m_Texture = "white";
  BlendMode m_Blend = BlendMode::ALPHA;

 private:
  std::vector<Vertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
  std::pair<size_t, size_t> m_BrokenShape{0, 0};
};

}  // namespace platform
