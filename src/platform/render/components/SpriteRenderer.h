/// @file The picture renderer: one textured, tinted quad (or 9-slice) per object.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/components/Renderer.h"
#include "platform/render/device/RenderTypes.h"
#include "platform/scene/FieldTraits.h"

#include <glm/vec2.hpp>

#include <string>
#include <utility>

namespace platform {

/// SIMPLE stretches the whole picture; SLICED keeps the picture's 9-slice corners at their size.
enum class SpriteDrawMode { SIMPLE, SLICED };

template <>
struct EnumNames<SpriteDrawMode> {
  static constexpr std::pair<SpriteDrawMode, const char*> c_Values[] = {
      {SpriteDrawMode::SIMPLE, "Simple"}, {SpriteDrawMode::SLICED, "Sliced"}};
};

/// Draws a picture from the texture library, centred on its pivot at the object's transform.
class SpriteRenderer : public Renderer {
 public:
  void DescribeFields(FieldList& fields) override;
  void Submit(RenderContext& context) override;

  /// The drawn size in local units: m_Size when set, else the picture's pixels / m_PixelsPerUnit.
  glm::vec2 DrawnSize(const TextureLibrary& textures) const;

  /// Draws a texture that is not in the library (a camera's picture) instead of m_Sprite;
  /// the empty handle goes back to m_Sprite. Not saved.
  void SetTextureOverride(TextureHandle texture, glm::ivec2 size);

  /// Name of the picture in the texture library ("disc", "node", a loaded file's name...).
  std::string m_Sprite = "white";
  Color m_Color = Color::White();
  bool m_FlipX = false;
  bool m_FlipY = false;
  SpriteDrawMode m_DrawMode = SpriteDrawMode::SIMPLE;
  /// Zero: the picture's own size at m_PixelsPerUnit.
  glm::vec2 m_Size{0.0f};
  float m_PixelsPerUnit = 100.0f;
  /// The point at the object's origin, as fractions of the drawn size.
  glm::vec2 m_Pivot{0.5f};
  BlendMode m_Blend = BlendMode::ALPHA;

 private:
  const Texture& Picture(const TextureLibrary& textures) const;

  Texture m_Override;
};

}  // namespace platform
