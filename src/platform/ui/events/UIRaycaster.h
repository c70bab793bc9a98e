/// @file Which UI element is under a screen point.
#pragma once

#include "platform/input/ScreenPoint.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

#include <glm/vec2.hpp>

#include <vector>

namespace platform::ui {

class Graphic;

/// One element under the point.
struct RaycastResult {
  platform::Ref<platform::SceneObject> object;
  platform::Ref<Graphic> graphic;
  /// Its root canvas's place in painting order.
  int canvasIndex = -1;
  /// The point in the element's canvas units.
  glm::vec2 canvasPoint{0.0f};
  explicit operator bool() const { return static_cast<bool>(object); }
};

/// Hit-tests the UI from the top down: canvases from the highest sort order, inside a canvas
/// the last drawn first (children before parents, later siblings before earlier). Only enabled
/// graphics with m_RaycastTarget count, only where no mask clips them, and not under a canvas
/// group that does not block raycasts. Non-interactable groups still catch the pointer.
class UIRaycaster {
 public:
  /// Every hit, top first. `screen` is in pixels, y down.
  static std::vector<RaycastResult> RaycastAll(platform::ScreenPoint screen);
  /// The top hit (empty when the point is over no UI).
  static RaycastResult Raycast(platform::ScreenPoint screen);
};

}  // namespace platform::ui
