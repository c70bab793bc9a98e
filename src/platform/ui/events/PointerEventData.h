/// @file What the event system tells a handler about one pointer.
#pragma once

#include "platform/input/ScreenPoint.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform::ui {

/// One pointer's state as handlers see it. Positions are screen pixels, y down (convert with
/// RectTransform::ScreenToCanvas).
struct PointerEventData {
  /// 0 the primary pointer (mouse or first finger), 1 the second finger, ...
  int pointerId = 0;
  platform::ScreenPoint position;
  /// Movement since the last frame.
  platform::ScreenPoint delta;
  /// Where the current press began.
  platform::ScreenPoint pressPosition;
  /// Mouse-wheel movement this frame (y > 0 away from the player), for scroll handlers.
  platform::ScreenPoint scrollDelta;
  /// The object the pointer is over (the top raycast target), if any.
  platform::Ref<platform::SceneObject> pointerEnter;
  /// The object that took the press and will get the release and, maybe, the click.
  platform::Ref<platform::SceneObject> pointerPress;
  /// The raycast target first hit by the press.
  platform::Ref<platform::SceneObject> rawPointerPress;
  /// The object that drags with this pointer.
  platform::Ref<platform::SceneObject> pointerDrag;
  /// Still a tap: released over the pressed object, it clicks. Cleared once the press travels
  /// past the drag threshold.
  bool eligibleForClick = false;
  bool dragging = false;
};

}  // namespace platform::ui
