/// @file OverlayHitArea: where the overlay's windows were last drawn, to tell whether a pointer
/// belongs to the overlay or to the game.
#pragma once

#include "platform/input/ScreenPoint.h"

#include <vector>

namespace platform {

/// Window rectangles in screen pixels (top-left origin), replaced after every overlay frame.
/// The game reads input before the overlay draws, so it asks about the last frame's windows.
class OverlayHitArea {
 public:
  struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
  };

  void Clear() {
    m_Rects.clear();
    m_Dragging = false;
  }
  void Add(const Rect& rect) { m_Rects.push_back(rect); }
  /// The overlay holds the pointer (a slider being dragged) wherever it is.
  void SetDragging(bool dragging) { m_Dragging = dragging; }

  /// True when the point is inside a window (edges included) or a drag is under way.
  bool Contains(ScreenPoint point) const;
  const std::vector<Rect>& Rects() const { return m_Rects; }

 private:
  std::vector<Rect> m_Rects;
  bool m_Dragging = false;
};

}  // namespace platform
