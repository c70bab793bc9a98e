/// @file The sizes layout groups and fitters read from an element.
#pragma once

namespace platform::ui {

class RectTransform;

/// Along one axis (0 width, 1 height), in canvas units.
struct LayoutSizes {
  float min = 0.0f;
  float preferred = 0.0f;
  float flexible = 0.0f;
};

/// What an element asks for along an axis: a layout group's from its children, a label's from
/// its text, anything else nothing; then an enabled LayoutElement's non-negative values replace
/// those. Preferred is never below min.
LayoutSizes GetLayoutSizes(RectTransform& element, int axis);

/// True when an enabled LayoutElement on the element asks layout groups to leave it alone.
bool IgnoresLayout(const RectTransform& element);

}  // namespace platform::ui
