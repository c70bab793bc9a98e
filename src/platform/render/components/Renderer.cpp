/// @file Renderer registration, materials and sort keys.
#include "platform/render/components/Renderer.h"

#include "platform/assets/AssetField.h"
#include "platform/render/components/SortingLayers.h"
#include "platform/render/material/ShaderLibrary.h"
#include "platform/scene/FieldList.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// Keeps the list of enabled renderers sorted by id, picks the material each one draws with, and
// turns sorting fields and materials into what a batch needs. OnEnable and OnDisable both find
// their place by binary search, which works only while the list stays in this order. At draw time
// a renderer asks the context for its sort key and has its active material applied to its draw
// state.
bool CreatedBefore(const Renderer* a, const Renderer* b) {
  return a->Id() < b->Id();
}

}  // namespace

void Renderer::OnEnable() {
  // Kept in creation order (ids only grow), so the painter's tie-break never depends on the
  // order things were switched on.
  const auto at = std::lower_bound(s_Visible.begin(), s_Visible.end(), this, CreatedBefore);
  // Enabling twice adds no second entry, so a renderer is not drawn twice.
  if (at == s_Visible.end() || *at != this) s_Visible.insert(at, this);
}

void Renderer::OnDisable() {
  const auto at = std::lower_bound(s_Visible.begin(), s_Visible.end(), this, CreatedBefore);
  if (at != s_Visible.end() && *at == this) s_Visible.erase(at);
}

void Renderer::DescribeFields(FieldList& fields) {
  fields.Add("m_SortingLayerName", m_SortingLayerName);
  fields.Add("m_SortingOrder", m_SortingOrder);
  fields.Add("m_Material", m_Material);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  m_Material = std::move(material);
  m_OwnMaterial.reset();
}

// Once the copy exists, activeMaterial prefers it, so later changes to the shared material no
// longer reach this renderer until SetSharedMaterial drops the copy.
Material& Renderer::material() {
  if (!m_OwnMaterial)
    m_OwnMaterial = m_Material ? m_Material->Clone() : std::make_shared<Material>();
  return *m_OwnMaterial;
}

const Material* Renderer::activeMaterial() const {
  return m_OwnMaterial ? m_OwnMaterial.get() : m_Material.get();
}

SortKey RenderContext::KeyFor(const Renderer& renderer, const glm::vec3& worldPosition) const {
  return {SortingLayers::IndexOf(renderer.m_SortingLayerName), renderer.m_SortingOrder,
          camera.Depth(worldPosition)};
}

void RenderContext::ApplyMaterial(const Material* material, DrawState& state) const {
  if (material == nullptr) return;
  state.shader = shaders != nullptr ? shaders->Get(material->shader()) : ShaderHandle{};
  static const std::array<std::string, 2> s_SpriteSamplers = ShaderSource{}.samplers;
  const std::array<std::string, 2>& samplers =
      shaders != nullptr ? shaders->Samplers(material->shader()) : s_SpriteSamplers;
  // Sampler 0 fills the draw's main texture and sampler 1 its mask. A ready handle wins over a
  // texture name; a sampler for which the material has neither keeps the picture the renderer had
  // set.
  TextureHandle* units[2] = {&state.texture, &state.mask};
  for (std::size_t unit = 0; unit < samplers.size(); ++unit) {
    const MaterialProperty* picture = material->FindTexture(samplers[unit]);
    if (picture == nullptr) continue;
    if (picture->handle) {
      *units[unit] = picture->handle;
    } else if (!picture->texture.empty()) {
      *units[unit] = textures.Get(picture->texture).handle;
    }
  }
  // The uniform set is stored in this context's batch, so the state must be submitted to that same
  // batch.
  state.uniformSet = batch.AddUniformSet(material->Uniforms());
}

}  // namespace platform
