/// @file UI image drawing.
#include "platform/ui/draw/Image.h"

#include "platform/scene/FieldList.h"
#include "platform/ui/UIResources.h"
#include "platform/ui/draw/ImageGeometry.h"
#include "platform/ui/draw/UIMesh.h"
#include "platform/ui/layout/RectTransform.h"

namespace platform::ui {

namespace {

// Draws a named texture over the element's rectangle. Populate() gathers texture, size, border and
// colour into an ImagePaint, settles the final rectangle, then adds a plain quad itself or hands
// over to the sliced and fill geometry functions. SetNativeSize() uses the same lookup but needs
// only the picture's size. With no library or an empty name, the paint keeps its default texture
// fields.
ImagePaint PaintOf(const std::string& name, Color color) {
  ImagePaint paint;
  paint.color = color;
  const platform::TextureLibrary* textures = UIResources::Textures();
  if (textures == nullptr || name.empty()) return paint;
  const platform::Texture& texture = textures->Get(name);
  paint.texture = texture.handle;
  paint.textureSize = glm::vec2(texture.size);
  paint.border = glm::vec4(texture.border);
  return paint;
}

/// The largest rectangle of the picture's proportions centred in `rect`.
UIRect FitAspect(const UIRect& rect, glm::vec2 textureSize) {
  if (rect.Empty() || textureSize.x <= 0.0f || textureSize.y <= 0.0f) return rect;
  // The tighter axis decides: a 200 x 100 picture in a 100 x 100 rectangle gets min(0.5, 1) = 0.5,
  // so it becomes 100 x 50 with 25 free above and below.
  const float scale = std::min(rect.size.x / textureSize.x, rect.size.y / textureSize.y);
  const glm::vec2 size = textureSize * scale;
  return {rect.center() - size * 0.5f, size};
}

}  // namespace

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (rect == nullptr) return;
  const ImagePaint paint = PaintOf(m_Sprite, m_Color);
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::HORIZONTAL, paint.textureSize.x);
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::VERTICAL, paint.textureSize.y);
}

void Image::Populate(UIMesh& mesh, const UIDrawContext&) {
  const RectTransform* rectTransform = this->rectTransform();
  if (rectTransform == nullptr) return;
  const ImagePaint paint = PaintOf(m_Sprite, drawColor());
  UIRect rect = rectTransform->canvasRect();
  // Sliced images are left out because their edges and middle are meant to stretch to the whole
  // rectangle.
  if (m_PreserveAspect && m_Type != Type::SLICED) rect = FitAspect(rect, paint.textureSize);
  if (rect.Empty()) return;
  switch (m_Type) {
    case Type::SIMPLE:
      mesh.AddRect(paint.texture, rect.min(), rect.max(), glm::vec2(0.0f), glm::vec2(1.0f),
                   paint.color);
      break;
    case Type::SLICED:
      AddSlicedImage(mesh, paint, rect, m_PixelsPerUnitMultiplier);
      break;
    case Type::FILLED:
      if (m_FillMethod == FillMethod::RADIAL_360) {
        AddRadialFill(mesh, paint, rect, m_FillOrigin, m_FillClockwise, m_FillAmount);
      } else {
        // For linear fills only origin 1 means the high end; any other number fills from the left
        // or bottom.
        AddLinearFill(mesh, paint, rect, m_FillMethod == FillMethod::VERTICAL, m_FillOrigin == 1,
                      m_FillAmount);
      }
      break;
  }
}

void Image::DescribeFields(FieldList& fields) {
  // The base call keeps the colour and raycast fields in the list.
  Graphic::DescribeFields(fields);
  fields.Add("m_Sprite", m_Sprite);
  fields.Add("m_Type", m_Type);
  fields.Add("m_PreserveAspect", m_PreserveAspect);
  fields.Add("m_PixelsPerUnitMultiplier", m_PixelsPerUnitMultiplier);
  fields.Add("m_FillMethod", m_FillMethod);
  fields.Add("m_FillOrigin", m_FillOrigin);
  fields.Add("m_FillAmount", m_FillAmount);
  fields.Add("m_FillClockwise", m_FillClockwise);
}

}  // namespace platform::ui
