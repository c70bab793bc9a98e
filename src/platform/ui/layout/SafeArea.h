/// @file SafeArea: keeps an element inside the part of the screen that notches and home bars leave
/// free.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/layout/LayoutControllers.h"

namespace platform::ui {

/// Sets its RectTransform's anchors so it covers the screen less UIScreen::SafeInsets() (zero on
/// desktop; UIScreen::SetDebugNotch fakes a phone). Put screens' buttons and counters under it
/// and full-screen backgrounds beside it. Applied by the layout pass before anything is read.
class SafeArea : public platform::Component, public ILayoutSelfController {
 public:
  /// Recomputes the anchors from the current insets and the parent's rectangle.
  void Apply();
  void ApplySelfLayout() override { Apply(); }
};

}  // namespace platform::ui
