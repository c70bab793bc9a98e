/// @file The window's size in window units and in pixels, to turn SDL coordinates into pixels.
#pragma once

#include "platform/input/ScreenPoint.h"

namespace platform {

/// SDL reports the mouse in window units (points on high-DPI screens) and fingers as 0..1
/// fractions of the window; pointers are reported in drawable pixels.
struct ScreenMetrics {
  int windowWidth = 540;
  int windowHeight = 960;
  int pixelWidth = 540;
  int pixelHeight = 960;

  /// True when every size is positive.
  bool IsValid() const {
    return windowWidth > 0 && windowHeight > 0 && pixelWidth > 0 && pixelHeight > 0;
  }
  ScreenPoint FromWindow(float x, float y) const {
    return {x * static_cast<float>(pixelWidth) / static_cast<float>(windowWidth),
            y * static_cast<float>(pixelHeight) / static_cast<float>(windowHeight)};
  }
  ScreenPoint FromFraction(float x, float y) const {
    return {x * static_cast<float>(pixelWidth), y * static_cast<float>(pixelHeight)};
  }
};

}  // namespace platform
