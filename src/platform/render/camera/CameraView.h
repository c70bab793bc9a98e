/// @file Camera maths as a value: projection, view, and conversions between world, screen and
/// viewport.
#pragma once

#include "platform/render/device/RenderTypes.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>

namespace platform {

enum class ProjectionMode { ORTHOGRAPHIC, PERSPECTIVE };

/// What a camera sees and where it draws. The camera looks along its local +z with +y up, so an
/// unrotated camera at z = -10 sees the z = 0 plane with x to the right and y up.
///
/// Coordinate spaces:
/// - world: y up;
/// - screen: pixels of the whole render target, origin top-left, y down (pointer coordinates
///   scaled to pixels);
/// - viewport: 0..1 across the camera's own rectangle, origin bottom-left, y up.
/// In every conversion the z component is the distance in front of the camera along its view axis.
struct CameraView {
  glm::vec3 position{0.0f, 0.0f, -10.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  ProjectionMode mode = ProjectionMode::ORTHOGRAPHIC;
  /// Half the visible height in world units (orthographic).
  float orthographicSize = 5.0f;
  /// Vertical field of view in degrees (perspective).
  float fieldOfView = 60.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  /// The part of the target it draws into, normalised: x, y from the bottom-left, width, height.
  glm::vec4 viewportRect{0.0f, 0.0f, 1.0f, 1.0f};
  /// Size of the render target in pixels.
  glm::ivec2 targetSize{540, 960};

  /// The camera's rectangle in target pixels, top-left origin (a pass's viewport).
  IntRect PixelRect() const;
  /// Width over height of the camera's rectangle.
  float Aspect() const;
  glm::vec3 Forward() const;

  /// World to GL view space (which looks down -z).
  glm::mat4 View() const;
  glm::mat4 Projection() const;
  glm::mat4 ViewProjection() const;

  /// Distance in front of the camera along its view axis (the sort key's depth).
  float Depth(const glm::vec3& world) const;

  glm::vec3 WorldToViewport(const glm::vec3& world) const;
  glm::vec3 ViewportToWorld(const glm::vec3& viewport) const;
  glm::vec3 ViewportToScreen(const glm::vec3& viewport) const;
  glm::vec3 ScreenToViewport(const glm::vec3& screen) const;
  glm::vec3 WorldToScreen(const glm::vec3& world) const;
  glm::vec3 ScreenToWorld(const glm::vec3& screen) const;

  /// The world-space box (min x, min y, max x, max y) an orthographic camera looking along +z
  /// sees, whatever the depth; none for a perspective or tilted camera, whose view of x and y
  /// changes with depth.
  std::optional<glm::vec4> VisibleWorldBox() const;

  /// World units covered by one screen pixel at `distance` in front of the camera.
  float WorldUnitsPerPixel(float distance) const;
};

}  // namespace platform
