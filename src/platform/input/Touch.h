/// @file One pointer of the unified stream as game code reads it (Input::GetTouch).
#pragma once

#include "platform/input/ScreenPoint.h"

namespace platform {

/// Where a pointer is in its life this frame.
enum class TouchPhase {
  BEGAN,       ///< went down this frame
  MOVED,       ///< held and moved this frame
  STATIONARY,  ///< held and did not move
  ENDED,       ///< released this frame (also when it went down in the same frame)
  CANCELED,    ///< taken away this frame (focus lost, app sent to the background)
};

/// A mouse button or finger held on the screen, or released this frame.
struct Touch {
  /// The pointer's slot: 0 is the primary pointer, 1 the second; stable while it is held.
  int fingerId = -1;
  ScreenPoint position;
  /// Movement since the previous frame; zero in the frame it went down.
  ScreenPoint deltaPosition;
  TouchPhase phase = TouchPhase::CANCELED;
};

}  // namespace platform
