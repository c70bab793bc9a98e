/// @file Camera settings to camera maths, and the list of cameras.
#include "platform/render/components/Camera.h"

#include "platform/log/Log.h"
#include "platform/render/components/RenderFields.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

// Turns a camera's authored settings and its object's transform into a CameraView, and keeps the
// shared list of enabled cameras. View() builds a new value on each call, and the coordinate
// conversions go through it, so they follow the current transform and fields. Cameras enter the
// list in OnEnable and leave it in OnDisable; main() and AllCameras() read it but order by id or
// depth, not by list position. A camera without its own target size depends on the shared screen
// size.
REGISTER_COMPONENT(Camera);

void Camera::OnEnable() {
  // A second enable must not list the camera twice, or AllCameras would return it twice.
  if (std::find(s_Cameras.begin(), s_Cameras.end(), this) == s_Cameras.end())
    s_Cameras.push_back(this);
}

void Camera::OnDisable() {
  // The list holds plain pointers and owns nothing, so a camera has to leave it before it is
  // destroyed.
  std::erase(s_Cameras, this);
}

void Camera::DescribeFields(FieldList& fields) {
  fields.Add("m_Orthographic", m_Orthographic);
  fields.Add("m_OrthographicSize", m_OrthographicSize);
  fields.Add("m_FieldOfView", m_FieldOfView);
  fields.Add("m_NearClipPlane", m_NearClipPlane);
  fields.Add("m_FarClipPlane", m_FarClipPlane);
  fields.Add("m_BackgroundColor", m_BackgroundColor);
  fields.Add("m_ClearFlags", m_ClearFlags);
  fields.Add("m_Depth", m_Depth);
  fields.Add("m_Rect", m_Rect);
  fields.Add("m_CullingMask", m_CullingMask);
  fields.Add("m_TargetTextureSize", m_TargetTextureSize);
}

void Camera::OnValidate() {
  const glm::vec2 authored = m_TargetTextureSize;
  // Each side is limited alone, so 10000x512 becomes 8192x512 and the shape changes. Zero and
  // negative sizes pass through, as TargetSize reads them as the screen.
  m_TargetTextureSize = glm::min(authored, glm::vec2(c_MaxTargetTextureSide));
  if (m_TargetTextureSize == authored) return;
  Log::Warning("{} [Camera]: m_TargetTextureSize {}x{} is above {} a side; using {}x{}",
               gameObject().GetName(), authored.x, authored.y, c_MaxTargetTextureSide,
               m_TargetTextureSize.x, m_TargetTextureSize.y);
}

glm::ivec2 Camera::TargetSize() const {
  const glm::ivec2 own{static_cast<int>(std::lround(m_TargetTextureSize.x)),
                       static_cast<int>(std::lround(m_TargetTextureSize.y))};
  // Both sides must round to at least one pixel; 512x0 or 0.4x0.4 falls back to the screen size.
  return own.x > 0 && own.y > 0 ? own : s_ScreenSize;
}

CameraView Camera::View() const {
  CameraView view;
  const Transform& t = transform();
  view.position = t.position();
  view.rotation = t.rotation();
  view.mode = m_Orthographic ? ProjectionMode::ORTHOGRAPHIC : ProjectionMode::PERSPECTIVE;
  // Content errors here would make a singular projection; they draw as the defaults instead.
  view.orthographicSize = m_OrthographicSize > 0.0f ? m_OrthographicSize : 5.0f;
  // Written so that NaN fails the comparison and takes the default too.
  view.fieldOfView = m_FieldOfView > 0.0f && m_FieldOfView < 179.0f ? m_FieldOfView : 60.0f;
  view.nearClip = m_NearClipPlane;
  view.farClip = m_FarClipPlane > m_NearClipPlane ? m_FarClipPlane : m_NearClipPlane + 1000.0f;
  // With a near distance of 0 a perspective projection gives all points the same depth.
  // Orthographic cameras may keep a near plane at or behind themselves.
  if (view.mode == ProjectionMode::PERSPECTIVE && view.nearClip <= 0.0f) view.nearClip = 0.01f;
  view.viewportRect = m_Rect;
  view.targetSize = TargetSize();
  return view;
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  return View().ViewportToWorld(viewport);
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
  return View().ScreenToViewport(screen);
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
  return View().ViewportToScreen(viewport);
}

Camera* Camera::main() {
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  for (Camera* camera : s_Cameras) {
    // The lowest id wins, not the first in the list, because disabling and enabling a camera moves
    // it to the end.
    if (!first || camera->Id() < first->Id()) first = camera;
    if (camera->gameObject().CompareTag("MainCamera") && (!tagged || camera->Id() < tagged->Id())) {
      tagged = camera;
    }
  }
  return tagged ? tagged : first;
}

std::vector<Camera*> Camera::AllCameras() {
  // Sorts a copy, so callers can enable or disable cameras while walking the result.
  std::vector<Camera*> cameras = s_Cameras;
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    return a->m_Depth != b->m_Depth ? a->m_Depth < b->m_Depth : a->Id() < b->Id();
  });
  return cameras;
}

void Camera::SetScreenSize(glm::ivec2 pixels) {
  // The last usable size stays in force, so screen cameras keep a target of at least one pixel a
  // side.
  if (pixels.x < 1 || pixels.y < 1) {
    Log::Warning("Camera: screen size {}x{} ignored", pixels.x, pixels.y);
    return;
  }
  s_ScreenSize = pixels;
}

}  // namespace platform
