/// @file Camera projection and coordinate conversions.
#include "platform/render/camera/CameraView.h"

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// Half the visible height at `distance`: constant for orthographic, growing for perspective.
float HalfHeightAt(const CameraView& camera, float distance) {
  if (camera.mode == ProjectionMode::ORTHOGRAPHIC) return camera.orthographicSize;
  // The tangent of half the angle gives half the height: 60 degrees at distance 10 is 10 * tan(30)
  // = 5.77. It is zero at the camera itself and negative behind it, which callers that divide by
  // it must allow for.
  return distance * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
}

}  // namespace

// Rounds the edges, not the sizes, so cameras side by side share an edge without gap or overlap.
// On a target 5 pixels wide, two half-width rectangles become 0..3 and 3..5, where rounding each
// width would give 3 + 3.
IntRect CameraView::PixelRect() const {
  const auto width = static_cast<float>(targetSize.x);
  const auto height = static_cast<float>(targetSize.y);
  const int x0 = static_cast<int>(std::lround(viewportRect.x * width));
  const int x1 = static_cast<int>(std::lround((viewportRect.x + viewportRect.z) * width));
  const int bottom = static_cast<int>(std::lround(viewportRect.y * height));
  const int top = static_cast<int>(std::lround((viewportRect.y + viewportRect.w) * height));
  // Flips from a bottom-left to a top-left origin, so the rectangle's top edge gives y: the lowest
  // quarter of a 960 pixel target has top 240 and starts at y = 720. A negative width or height
  // becomes an empty rectangle.
  return {x0, targetSize.y - top, std::max(0, x1 - x0), std::max(0, top - bottom)};
}

float CameraView::Aspect() const {
  const float width = viewportRect.z * static_cast<float>(targetSize.x);
  const float height = viewportRect.w * static_cast<float>(targetSize.y);
  // An empty rectangle answers 1, so the projection and the conversions never divide by a zero
  // height or get a zero width from here.
  return width > 0.0f && height > 0.0f ? width / height : 1.0f;
}

glm::vec3 CameraView::Forward() const {
  return rotation * glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::mat4 CameraView::View() const {
  // The flip below has to stay leftmost, after the world is in camera space; applied first it
  // would mirror the world's z. For an unrotated camera at z = -10, the world origin is at local z
  // = 10 and view z = -10.
  const glm::mat4 cameraToWorld =
      glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
  // Our camera space looks along +z; GL view space looks along -z.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 CameraView::Projection() const {
  const float aspect = Aspect();
  if (mode == ProjectionMode::PERSPECTIVE) {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
  }
  const float halfHeight = orthographicSize;
  // The height is fixed and the width follows the target's shape: size 5 on 540x960 has aspect
  // 0.5625 and half width 2.8125.
  const float halfWidth = halfHeight * aspect;
  return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
}

glm::mat4 CameraView::ViewProjection() const {
  return Projection() * View();
}

// The same value as the z of WorldToViewport for a unit rotation; negative behind the camera.
float CameraView::Depth(const glm::vec3& world) const {
  return glm::dot(world - position, Forward());
}

glm::vec3 CameraView::WorldToViewport(const glm::vec3& world) const {
  const glm::vec3 local = glm::inverse(rotation) * (world - position);
  const float halfHeight = HalfHeightAt(*this, local.z);
  // At the eye of a perspective camera nothing is visible to divide by, so the point reads as the
  // centre. Behind it z and the half height are both negative, which mirrors x and y; callers must
  // look at the sign of z.
  if (halfHeight == 0.0f) return {0.5f, 0.5f, local.z};
  const float halfWidth = halfHeight * Aspect();
  return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

// Undoes WorldToViewport, with viewport.z choosing the plane. With z = 0 a perspective camera
// answers its own position for every x and y.
glm::vec3 CameraView::ViewportToWorld(const glm::vec3& viewport) const {
  const float halfHeight = HalfHeightAt(*this, viewport.z);
  const float halfWidth = halfHeight * Aspect();
  const glm::vec3 local{(viewport.x * 2.0f - 1.0f) * halfWidth,
                        (viewport.y * 2.0f - 1.0f) * halfHeight, viewport.z};
  return position + rotation * local;
}

glm::vec3 CameraView::ViewportToScreen(const glm::vec3& viewport) const {
  const auto width = static_cast<float>(targetSize.x);
  const auto height = static_cast<float>(targetSize.y);
  const float x = (viewportRect.x + viewport.x * viewportRect.z) * width;
  // Placed within the camera's rectangle first, then flipped: with the full rectangle on 960
  // pixels, viewport y 0.75 is 720 up and screen y 240.
  const float yUp = (viewportRect.y + viewport.y * viewportRect.w) * height;
  return {x, height - yUp, viewport.z};
}

glm::vec3 CameraView::ScreenToViewport(const glm::vec3& screen) const {
  const auto width = static_cast<float>(targetSize.x);
  const auto height = static_cast<float>(targetSize.y);
  const float rectWidth = viewportRect.z * width;
  const float rectHeight = viewportRect.w * height;
  const float x = rectWidth > 0.0f ? (screen.x - viewportRect.x * width) / rectWidth : 0.5f;
  const float y =
      rectHeight > 0.0f ? (height - screen.y - viewportRect.y * height) / rectHeight : 0.5f;
  return {x, y, screen.z};
}

glm::vec3 CameraView::WorldToScreen(const glm::vec3& world) const {
  return ViewportToScreen(WorldToViewport(world));
}

glm::vec3 CameraView::ScreenToWorld(const glm::vec3& screen) const {
  return ViewportToWorld(ScreenToViewport(screen));
}

std::optional<glm::vec4> CameraView::VisibleWorldBox() const {
  const glm::vec3 forward = Forward();
  // Roll about z passes, since it leaves the forward axis alone; that is why all four corners are
  // measured below instead of two opposite ones.
  if (mode != ProjectionMode::ORTHOGRAPHIC || std::abs(forward.x) > 1e-4f || std::abs(forward.y) > 1e-4f) {
    return std::nullopt;
  }
  glm::vec2 low{INFINITY};
  glm::vec2 high{-INFINITY};
  for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
    const glm::vec2 world = ViewportToWorld({corner.x, corner.y, 0.0f});
    low = glm::min(low, world);
    high = glm::max(high, world);
  }
  // A NaN or infinite setting would give a box that no comparison can use, so it is reported as no
  // box.
  if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) || !std::isfinite(high.y)) {
    return std::nullopt;
  }
  return glm::vec4(low, high);
}

// Orthographic size 5 over 960 pixels gives 10 / 960, about 0.0104 units. An empty rectangle
// answers 0, which callers must not divide by.
float CameraView::WorldUnitsPerPixel(float distance) const {
  const float rectHeight = viewportRect.w * static_cast<float>(targetSize.y);
  return rectHeight > 0.0f ? 2.0f * HalfHeightAt(*this, distance) / rectHeight : 0.0f;
}

}  // namespace platform
