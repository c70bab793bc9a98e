/// @file The camera component: what part of the world is seen, and where it is drawn.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/camera/CameraView.h"
#include "platform/render/device/RenderTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldTraits.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <utility>
#include <vector>

namespace platform {

/// SOLID_COLOR clears the camera's rectangle to its background first; NOTHING draws over
/// whatever earlier cameras left.
enum class CameraClearFlags { SOLID_COLOR, NOTHING };

template <>
struct EnumNames<CameraClearFlags> {
  static constexpr std::pair<CameraClearFlags, const char*> c_Values[] = {
      {CameraClearFlags::SOLID_COLOR, "SolidColor"}, {CameraClearFlags::NOTHING, "Nothing"}};
};

/// Looks along its object's +z (an unrotated camera at z = -10 sees the z = 0 plane). Cameras
/// draw in order of m_Depth, lowest first; one with a target size draws into its own texture
/// (a magnified view) instead of the screen.
class Camera : public Component {
 public:
  /// The most pixels a side of the camera's own target texture may have.
  static constexpr float c_MaxTargetTextureSide = 8192.0f;

  void OnEnable() override;
  void OnDisable() override;
  void DescribeFields(FieldList& fields) override;
  /// Brings an authored m_TargetTextureSize side above c_MaxTargetTextureSide down to it, with
  /// a warning: the texture is made at that size.
  void OnValidate() override;

  /// The camera's maths for this frame: its transform, settings and target size.
  CameraView View() const;
  /// Width over height of the camera's rectangle.
  float aspect() const { return View().Aspect(); }

  // Conversions; screen points are pixels, y down; z is the distance in front of the camera.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const { return View().WorldToScreen(world); }
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const { return View().ScreenToWorld(screen); }
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const { return View().WorldToViewport(world); }
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
  glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;

  /// Pixels of the render target this camera draws into: its own size, or the screen's.
  glm::ivec2 TargetSize() const;
  /// The picture of a camera with a target size (empty until the render stage made it).
  TextureHandle targetTexture() const { return m_TargetTexture; }
  void SetTargetTexture(TextureHandle texture) { m_TargetTexture = texture; }

  /// The first enabled camera tagged "MainCamera", else the first enabled camera; null if none.
  static Camera* main();
  /// Every enabled camera on an active object, in drawing order (depth, then creation).
  static std::vector<Camera*> AllCameras();

  /// The screen's drawable size in pixels; the render stage sets it each frame.
  static void SetScreenSize(glm::ivec2 pixels);
  static glm::ivec2 ScreenSize() { return s_ScreenSize; }

  bool m_Orthographic = true;
  float m_OrthographicSize = 5.0f;
  float m_FieldOfView = 60.0f;
  float m_NearClipPlane = 0.3f;
  float m_FarClipPlane = 1000.0f;
  Color m_BackgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  CameraClearFlags m_ClearFlags = CameraClearFlags::SOLID_COLOR;
  float m_Depth = 0.0f;
  /// Normalised x, y (from the bottom-left), width, height of the target it draws into.
  glm::vec4 m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
  /// Object layers it draws (bit n: layer n); -1 draws every layer.
  int m_CullingMask = -1;
  /// Pixels of its own target texture; zero draws to the screen.
  glm::vec2 m_TargetTextureSize{0.0f};

 private:
  TextureHandle m_TargetTexture;

  static inline std::vector<Camera*> s_Cameras;
  static inline glm::ivec2 s_ScreenSize{540, 960};
};

}  // namespace platform
