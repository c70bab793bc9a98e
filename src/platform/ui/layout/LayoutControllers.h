/// @file The interfaces of components that move and size rectangles in the layout pass.
#pragma once

namespace platform::ui {

/// Sets its own object's rectangle (safe areas, content size fitters). Runs before the object's
/// layout controllers.
class ILayoutSelfController {
 public:
  virtual ~ILayoutSelfController() = default;
  virtual void ApplySelfLayout() = 0;
};

/// Sets its children's rectangles or parts of its own tree (layout groups, slider fills).
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void ApplyLayout() = 0;
};

}  // namespace platform::ui
