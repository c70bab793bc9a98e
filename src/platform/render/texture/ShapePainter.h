/// @file Anti-aliased painting of flat vector shapes into a picture, from signed distance fields.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/texture/Image.h"

#include <glm/vec2.hpp>

#include <functional>
#include <span>

namespace platform {

/// Signed distance in pixels from a point to a shape's edge: negative inside. Points are in the
/// picture's pixels, y down, pixel centres at half-integers.
using DistanceField = std::function<float(glm::vec2)>;

/// Distance fields of the basic shapes, and their combinations.
namespace Sdf {
float Circle(glm::vec2 p, glm::vec2 centre, float radius);
/// A box with rounded corners (`radius` 0 gives sharp corners).
float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize, float radius);
/// A capsule: every point within `radius` of the segment a-b (thick strokes with round caps).
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
/// A simple polygon (either winding; concave allowed).
float Polygon(glm::vec2 p, std::span<const glm::vec2> points);
inline float Union(float a, float b) {
  return a < b ? a : b;
}
inline float Subtract(float from, float cut) {
  return from > -cut ? from : -cut;
}
inline float Intersect(float a, float b) {
  return a > b ? a : b;
}
}  // namespace Sdf

/// Paints over an Image with the "over" operator. Coverage comes from the distance at each pixel
/// centre, so every edge gets about one pixel of anti-aliasing at any size.
class ShapePainter {
 public:
  explicit ShapePainter(Image& target) : m_Target(target) {}

  /// Fills the shape with one straight-alpha colour.
  void Fill(const DistanceField& shape, Color color);
  /// Fills the shape with a colour chosen per pixel (gradients inside a shape).
  void Fill(const DistanceField& shape, const std::function<Color(glm::vec2)>& paint);
  /// Fills with an edge blurred over `feather` pixels (soft shadows and highlights).
  void FillSoft(const DistanceField& shape, Color color, float feather);

 private:
  void Paint(const DistanceField& shape, const std::function<Color(glm::vec2)>& paint,
             float feather);

  Image& m_Target;
};

}  // namespace platform
