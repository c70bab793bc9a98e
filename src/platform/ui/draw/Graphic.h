/// @file Graphic: the base of every UI element that draws (images, labels) and catches touches.
#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

namespace platform::ui {

class RectTransform;
class UIMesh;

/// What a graphic may read while it builds its geometry.
struct UIDrawContext {
  /// Screen pixels per canvas unit of its canvas (text is rasterised at that size).
  float canvasScale = 1.0f;
};

/// Colour, tint and raycast target of a drawn element. Subclasses give their triangles in
/// canvas units; the renderer maps them to the screen, multiplies canvas-group alpha in, clips
/// and batches them. A graphic with m_RaycastTarget catches touches over its rectangle.
class Graphic : public platform::Component {
 public:
  Color m_Color = Color::White();
  bool m_RaycastTarget = true;

  Color GetColor() const { return m_Color; }
  void SetColor(Color color) { m_Color = color; }
  float GetAlpha() const { return m_Color.a; }
  void SetAlpha(float alpha) { m_Color.a = alpha; }

  /// A multiplier for state feedback (a button's pressed or disabled tint). Runtime, not saved.
  Color tint() const { return m_Tint; }
  void SetTint(Color tint) { m_Tint = tint; }
  /// The colour drawn: m_Color times the tint.
  Color drawColor() const { return m_Color * m_Tint; }

  RectTransform* rectTransform() const;

  /// Adds this frame's triangles (canvas units) to `mesh`.
  virtual void Populate(UIMesh& mesh, const UIDrawContext& context) = 0;
  /// Whether it catches touches at all (m_RaycastTarget unless a subclass knows better).
  virtual bool IsRaycastTarget() const { return m_RaycastTarget; }
  /// Whether a point in canvas units (inside the element's own map) hits it: its rectangle.
  virtual bool Raycast(glm::vec2 canvasPoint) const;

  void DescribeFields(platform::FieldList& fields) override;

 private:
  Color m_Tint = Color::White();
};

}  // namespace platform::ui
