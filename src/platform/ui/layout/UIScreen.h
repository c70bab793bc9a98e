/// @file The screen the UI lays out on: its size in pixels and the device's safe-area insets.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace platform::ui {

/// Insets from the screen's edges in pixels, kept clear of notches and rounded corners.
struct ScreenInsets {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  friend bool operator==(const ScreenInsets&, const ScreenInsets&) = default;
};

/// Static: the UI stage sets the size each frame from the window; phones report their insets.
/// Desktop insets are zero; the debug notch fakes a phone's notch and home bar on any screen.
class UIScreen {
 public:
  /// The drawable size in pixels; sizes below 1 are reported and ignored.
  static void SetPixelSize(glm::ivec2 pixels);
  static glm::ivec2 PixelSize() { return s_PixelSize; }

  /// What the device reports (zero on desktop).
  static void SetDeviceInsets(const ScreenInsets& insets);
  static const ScreenInsets& DeviceInsets() { return s_DeviceInsets; }

  /// Debug setting: pretend the screen has a notch `topPixels` tall and a home bar
  /// `bottomPixels` tall (0, 0 turns it off). Negative values count as 0.
  static void SetDebugNotch(float topPixels, float bottomPixels);
  static glm::vec2 DebugNotch() { return s_DebugNotch; }

  /// Device insets, each edge at least as large as the debug notch asks.
  static ScreenInsets SafeInsets();

  /// Changes whenever the size or the insets change; layout caches compare it.
  static std::uint32_t Version() { return s_Version; }

  /// Back to 540 x 960 with no insets and no debug notch. Tests call it in their set-up.
  static void Reset();

 private:
  static inline glm::ivec2 s_PixelSize{540, 960};
  static inline ScreenInsets s_DeviceInsets{};
  static inline glm::vec2 s_DebugNotch{0.0f};
  static inline std::uint32_t s_Version = 1;
};

}  // namespace platform::ui
