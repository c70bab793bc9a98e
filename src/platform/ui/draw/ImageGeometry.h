/// @file The triangles of sliced and filled images.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/device/RenderTypes.h"
#include "platform/ui/layout/UIRect.h"

#include <glm/vec4.hpp>

namespace platform::ui {

class UIMesh;

/// A picture as drawn into a rectangle: its texture, its size in pixels and slice insets
/// (left, bottom, right, top), and the tint.
struct ImagePaint {
  TextureHandle texture;
  glm::vec2 textureSize{1.0f};
  glm::vec4 border{0.0f};
  Color color;
};

/// Nine quads: corners keep `border / pixelsPerUnit` canvas units (shrunk evenly when the
/// rectangle is too small for two of them), edges and middle stretch.
void AddSlicedImage(UIMesh& mesh, const ImagePaint& paint, const UIRect& rect, float pixelsPerUnit);
/// The part `amount` of a straight fill: along x (vertical false) or y, from the low side
/// (fromHigh false) or the high side.
void AddLinearFill(UIMesh& mesh, const ImagePaint& paint, const UIRect& rect, bool vertical,
                   bool fromHigh, float amount);
/// A pie of `amount` of a full turn around the centre, starting at `origin` (0 bottom, 1 right,
/// 2 top, 3 left).
void AddRadialFill(UIMesh& mesh, const ImagePaint& paint, const UIRect& rect, int origin,
                   bool clockwise, float amount);

}  // namespace platform::ui
