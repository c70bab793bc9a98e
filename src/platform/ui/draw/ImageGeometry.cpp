/// @file Sliced, linear-fill and radial-fill image geometry.
#include "platform/ui/draw/ImageGeometry.h"

#include "platform/math/Mathf.h"
#include "platform/ui/draw/UIMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::ui {

namespace {

/// Where a point of the rectangle falls in texture coordinates.
glm::vec2 UvAt(const UIRect& rect, glm::vec2 point) {
  // The lower limit on the size avoids dividing by zero on a flat rectangle.
  return (point - rect.position) / glm::max(rect.size, glm::vec2(1e-6f));
}

/// The point where a ray from the centre at `angle` leaves the rectangle.
glm::vec2 EdgePoint(const UIRect& rect, float angle) {
  const glm::vec2 half = rect.size * 0.5f;
  const glm::vec2 direction{std::cos(angle), std::sin(angle)};
  // tx and ty are the distances along the ray to the vertical and horizontal sides, and the nearer
  // one is where it leaves. With half sizes 50 and 25 at 45 degrees they are about 70.7 and 35.4,
  // so the point lies (25, 25) from the centre. A ray parallel to a pair of sides never meets
  // them, hence infinity.
  const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : Mathf::Infinity;
  const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : Mathf::Infinity;
  return rect.center() + direction * std::min(tx, ty);
}

}  // namespace

void AddSlicedImage(UIMesh& mesh, const ImagePaint& paint, const UIRect& rect,
                    float pixelsPerUnit) {
  // Zero, negative or non-finite values fall back to 1, so the division below stays valid.
  const float ppu = pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 1.0f;
  glm::vec4 inset = paint.border / ppu;  // left, bottom, right, top in canvas units
  // Corners shrink evenly when the rectangle is smaller than two of them.
  const float fitX = inset.x + inset.z > rect.size.x && inset.x + inset.z > 0.0f
                         ? rect.size.x / (inset.x + inset.z)
                         : 1.0f;
  const float fitY = inset.y + inset.w > rect.size.y && inset.y + inset.w > 0.0f
                         ? rect.size.y / (inset.y + inset.w)
                         : 1.0f;
  // Each axis shrinks on its own: borders of 20 and 20 in a width of 30 give a factor of 0.75, so
  // both become 15 and meet, leaving no middle column.
  inset *= glm::vec4(fitX, fitY, fitX, fitY);

  const float xs[4] = {rect.min().x, rect.min().x + inset.x, rect.max().x - inset.z, rect.max().x};
  const float ys[4] = {rect.min().y, rect.min().y + inset.y, rect.max().y - inset.w, rect.max().y};
  const glm::vec2 size = glm::max(paint.textureSize, glm::vec2(1.0f));
  // Texture cuts use the unscaled border, so a shrunken corner still shows its whole corner of the
  // picture. A border of 20 on a 100 pixel texture cuts at 0.2 and 0.8.
  const float us[4] = {0.0f, paint.border.x / size.x, 1.0f - paint.border.z / size.x, 1.0f};
  const float vs[4] = {0.0f, paint.border.y / size.y, 1.0f - paint.border.w / size.y, 1.0f};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Skips cells without area, such as those of a zero border or a middle squeezed out by the
      // corners.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      mesh.AddRect(paint.texture, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                   {us[column], vs[row]}, {us[column + 1], vs[row + 1]}, paint.color);
    }
  }
}

void AddLinearFill(UIMesh& mesh, const ImagePaint& paint, const UIRect& rect, bool vertical,
                   bool fromHigh, float amount) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0.0f) return;
  const int axis = vertical ? 1 : 0;
  glm::vec2 low = rect.min();
  glm::vec2 high = rect.max();
  glm::vec2 uvLow{0.0f};
  glm::vec2 uvHigh{1.0f};
  // Rectangle and texture range are cut by the same share, so the picture is cropped and not
  // squeezed. From the high end, amount 0.25 of a width of 200 draws the last 50 units with u from
  // 0.75 to 1.
  if (fromHigh) {
    low[axis] = high[axis] - rect.size[axis] * amount;
    uvLow[axis] = 1.0f - amount;
  } else {
    high[axis] = low[axis] + rect.size[axis] * amount;
    uvHigh[axis] = amount;
  }
  mesh.AddRect(paint.texture, low, high, uvLow, uvHigh, paint.color);
}

void AddRadialFill(UIMesh& mesh, const ImagePaint& paint, const UIRect& rect, int origin,
                   bool clockwise, float amount) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0.0f || rect.Empty()) return;
  // The double modulo also wraps negative origins, so -1 becomes 3. Origins 0 to 3 give start
  // angles of -90, 0, 90 and 180 degrees.
  const float start = (static_cast<float>(((origin % 4) + 4) % 4) - 1.0f) * 0.5f * Mathf::PI;
  const float direction = clockwise ? -1.0f : 1.0f;
  const float sweep = amount * 2.0f * Mathf::PI;

  // The boundary is straight between corners, so the pie is exact with a point at the start,
  // one at every corner passed, and one at the end.
  std::vector<float> steps{0.0f};
  const glm::vec2 half = rect.size * 0.5f;
  const glm::vec2 corners[4] = {
      {half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
  for (const glm::vec2& corner : corners) {
    // Measures how far the sweep travels before it reaches this corner. In a square, clockwise
    // from the bottom, the top right corner at 45 degrees gives -135, which wraps to 225.
    float along = (std::atan2(corner.y, corner.x) - start) * direction;
    along = Mathf::Repeat(along, 2.0f * Mathf::PI);
    // Strict limits, because the start and the end are added separately and a repeat would make an
    // empty triangle.
    if (along > 0.0f && along < sweep) steps.push_back(along);
  }
  steps.push_back(sweep);
  // The corners are listed from the top right, so their order along the sweep depends on origin
  // and direction. Neighbouring steps must be sorted to form adjoining triangles: half a square
  // from the bottom gives 0, 45, 135 and 180 degrees, thus three triangles.
  std::sort(steps.begin(), steps.end());

  const glm::vec2 centre = rect.center();
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    const glm::vec2 a = EdgePoint(rect, start + direction * steps[i]);
    const glm::vec2 b = EdgePoint(rect, start + direction * steps[i + 1]);
    // Counter-clockwise winding either way round.
    const glm::vec2 triangle[3] = {centre, clockwise ? b : a, clockwise ? a : b};
    const glm::vec2 uvs[3] = {UvAt(rect, triangle[0]), UvAt(rect, triangle[1]),
                              UvAt(rect, triangle[2])};
    mesh.AddFan(paint.texture, triangle, uvs, paint.color);
  }
}

}  // namespace platform::ui
