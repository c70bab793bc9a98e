/// @file Screen size and safe-area insets for UI layout.
#include "platform/ui/layout/UIScreen.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
// Holds the screen state that layout reads and counts its changes in s_Version. The setters clean
// or reject their input first, compare it with the stored value, and raise the version only on a
// real difference.
float Clean(float pixels) {
  // NaN has to become 0 here: it never equals itself, so a stored NaN would raise the version on
  // every call.
  return std::isfinite(pixels) ? std::max(pixels, 0.0f) : 0.0f;
}
}  // namespace

void UIScreen::SetPixelSize(glm::ivec2 pixels) {
  if (pixels.x < 1 || pixels.y < 1) {
    Log::Warning("UI screen size {}x{} is not usable; keeping {}x{}", pixels.x, pixels.y,
                 s_PixelSize.x, s_PixelSize.y);
    return;
  }
  if (pixels == s_PixelSize) return;
  s_PixelSize = pixels;
  ++s_Version;
}

void UIScreen::SetDeviceInsets(const ScreenInsets& insets) {
  const ScreenInsets clean{Clean(insets.left), Clean(insets.bottom), Clean(insets.right),
                           Clean(insets.top)};
  if (clean == s_DeviceInsets) return;
  s_DeviceInsets = clean;
  ++s_Version;
}

void UIScreen::SetDebugNotch(float topPixels, float bottomPixels) {
  const glm::vec2 notch{Clean(topPixels), Clean(bottomPixels)};
  if (notch == s_DebugNotch) return;
  s_DebugNotch = notch;
  ++s_Version;
}

ScreenInsets UIScreen::SafeInsets() {
  ScreenInsets insets = s_DeviceInsets;
  // The larger value wins, they do not add up: a device inset of 40 with a debug notch of 60 gives
  // 60.
  insets.top = std::max(insets.top, s_DebugNotch.x);
  insets.bottom = std::max(insets.bottom, s_DebugNotch.y);
  return insets;
}

void UIScreen::Reset() {
  s_PixelSize = {540, 960};
  s_DeviceInsets = {};
  s_DebugNotch = glm::vec2(0.0f);
  // Raised rather than set back to 1, so a cache holding an earlier version cannot match by
  // accident.
  ++s_Version;
}

}  // namespace platform::ui
