/// @file The interfaces through which components receive pointer events.
#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform::ui {

// A component receives an event by deriving from its interface. The event system sends each
// event to the first object, from the one under the pointer up through its parents, that has
// an enabled component implementing it, and there to every such component in order. So a
// label on a button needs nothing: the button above it gets the press.

/// The pointer moved onto the object or one of its children (sent to each object entered, up
/// to the one shared with where it came from).
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& event) = 0;
};

/// The pointer left the object and its children (or lifted, for touches).
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& event) = 0;
};

/// A press began over it.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};

/// The press it took ended: released anywhere, canceled, or turned into a drag.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};

/// Pressed and released over it without travelling past the drag threshold.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
  /// False lets clicks pass to the parents (a label with no links over a button).
  virtual bool HandlesClicks() const { return true; }
};

/// A press began over something this object could drag (before it is known to be a drag).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

/// The press travelled past the drag threshold.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};

/// The dragging pointer moved. Implementing this is what makes an object draggable.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
};

/// The dragging pointer was released or canceled.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};

/// The mouse wheel turned over it.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& event) = 0;
};

}  // namespace platform::ui
