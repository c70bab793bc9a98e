/// @file Pointer hit test against the overlay's windows.
#include "platform/debug/OverlayHitArea.h"

#include <algorithm>

namespace platform {

bool OverlayHitArea::Contains(ScreenPoint point) const {
  if (m_Dragging) return true;
  return std::any_of(m_Rects.begin(), m_Rects.end(), [&](const Rect& r) {
    return point.x >= r.x && point.y >= r.y && point.x <= r.x + r.width &&
           point.y <= r.y + r.height;
  });
}

}  // namespace platform
