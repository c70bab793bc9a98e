/// @file A position or offset on the screen in pixels, origin top-left, y down.
#pragma once

namespace platform {

/// Screen pixels, y down; what pointers report and what the UI hit-tests against.
struct ScreenPoint {
  float x = 0.0f;
  float y = 0.0f;

  friend ScreenPoint operator+(ScreenPoint a, ScreenPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend ScreenPoint operator-(ScreenPoint a, ScreenPoint b) { return {a.x - b.x, a.y - b.y}; }
  ScreenPoint& operator+=(ScreenPoint other) {
    x += other.x;
    y += other.y;
    return *this;
  }
  friend bool operator==(ScreenPoint a, ScreenPoint b) = default;
};

}  // namespace platform
