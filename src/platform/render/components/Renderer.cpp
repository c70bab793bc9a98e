/// @file Renderer registration and sort keys.
#include "platform/render/components/Renderer.h"

#include "platform/render/components/SortingLayers.h"
#include "platform/scene/FieldList.h"

#include <algorithm>

namespace platform {

namespace {

bool CreatedBefore(const Renderer* a, const Renderer* b) {
  return a->Id() < b->Id();
}

}  // namespace

void Renderer::OnEnable() {
  // Kept in creation order (ids only grow), so the painter's tie-break never depends on the
  // order things were switched on.
  const auto at = std::lower_bound(s_Visible.begin(), s_Visible.end(), this, CreatedBefore);
  if (at == s_Visible.end() || *at != this) s_Visible.insert(at, this);
}

void Renderer::OnDisable() {
  const auto at = std::lower_bound(s_Visible.begin(), s_Visible.end(), this, CreatedBefore);
  if (at != s_Visible.end() && *at == this) s_Visible.erase(at);
}

void Renderer::DescribeFields(FieldList& fields) {
  fields.Add("m_SortingLayerName", m_SortingLayerName);
  fields.Add("m_SortingOrder", m_SortingOrder);
}

SortKey RenderContext::KeyFor(const Renderer& renderer, const glm::vec3& worldPosition) const {
  return {SortingLayers::IndexOf(renderer.m_SortingLayerName), renderer.m_SortingOrder,
          camera.Depth(worldPosition)};
}

}  // namespace platform
