/// @file Picture quads for the world.
#include "platform/render/components/SpriteRenderer.h"

#include "platform/render/components/RenderFields.h"
#include "platform/render/device/NineSlice.h"
#include "platform/render/geometry/SpriteGeometry.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"

#include <glm/common.hpp>

namespace platform {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::DescribeFields(FieldList& fields) {
  Renderer::DescribeFields(fields);
  fields.Add("m_Sprite", m_Sprite);
  fields.Add("m_Color", m_Color);
  fields.Add("m_FlipX", m_FlipX);
  fields.Add("m_FlipY", m_FlipY);
  fields.Add("m_DrawMode", m_DrawMode);
  fields.Add("m_Size", m_Size);
  fields.Add("m_PixelsPerUnit", m_PixelsPerUnit);
  fields.Add("m_Pivot", m_Pivot);
  fields.Add("m_Blend", m_Blend);
}

void SpriteRenderer::SetTextureOverride(TextureHandle texture, glm::ivec2 size) {
  // Each side is at least one pixel, so (16, 0) becomes (16, 1) and DrawnSize does not collapse to
  // nothing. The zero border means an override is drawn as a plain quad even in SLICED mode.
  m_Override = Texture{texture, glm::max(size, glm::ivec2(1)), glm::ivec4(0)};
}

const Texture& SpriteRenderer::Picture(const TextureLibrary& textures) const {
  // An empty handle means no override, so passing one to SetTextureOverride brings m_Sprite back.
  return m_Override.handle ? m_Override : textures.Get(m_Sprite);
}

glm::vec2 SpriteRenderer::DrawnSize(const TextureLibrary& textures) const {
  // Both sides must be positive for m_Size to count; (3, 0) falls through to the picture's own
  // size.
  if (m_Size.x > 0.0f && m_Size.y > 0.0f) return m_Size;
  // Falls back to 100 to avoid dividing by zero: a picture of 200 by 50 pixels is then 2 by 0.5
  // units.
  const float ppu = m_PixelsPerUnit > 0.0f ? m_PixelsPerUnit : 100.0f;
  return glm::vec2(Picture(textures).size) / ppu;
}

void SpriteRenderer::Submit(RenderContext& context) {
  if (m_Color.a <= 0.0f) return;
  const Texture& texture = Picture(context.textures);
  DrawState state;
  state.texture = texture.handle;
  state.blend = m_Blend;
  // May replace the texture in the state, but the size and border used below still come from the
  // renderer's own picture.
  ApplyMaterial(context, state);
  const Transform& t = transform();
  const SortKey key = context.KeyFor(*this, t.position());
  const uint32_t color = PackPremultiplied({m_Color.r, m_Color.g, m_Color.b, m_Color.a});
  const glm::vec2 size = DrawnSize(context.textures);

  // A picture without a border has nothing to slice and is drawn as a plain quad below.
  if (m_DrawMode == SpriteDrawMode::SLICED && texture.border != glm::ivec4(0)) {
    NineSlice slice;
    // Puts the pivot at the object's origin: size (2, 1) with pivot (0.5, 0.5) spans (-1, -0.5) to
    // (1, 0.5).
    slice.min = -m_Pivot * size;
    slice.max = slice.min + size;
    slice.textureSize = texture.size;
    slice.border = texture.border;
    // Turns border pixels into world units apart from m_Size, so a 12 pixel border at 100 pixels
    // per unit stays 0.12 wide when the sprite is stretched.
    slice.borderScale = 1.0f / (m_PixelsPerUnit > 0.0f ? m_PixelsPerUnit : 100.0f);
    slice.color = color;
    slice.transform = t.localToWorldMatrix();
    AddNineSlice(context.batch, key, state, slice);
    return;
  }
  SpriteQuad quad;
  quad.size = size;
  quad.pivot = m_Pivot;
  quad.flipX = m_FlipX;
  quad.flipY = m_FlipY;
  const auto corners = BuildSpriteQuad(quad, t.localToWorldMatrix(), color);
  context.batch.AddQuad(key, state, corners);
}

}  // namespace platform
