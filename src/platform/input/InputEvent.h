/// @file Input events as queued between frames: SDL events and scripted input end up here.
#pragma once

#include "platform/input/ScreenPoint.h"

#include <cstdint>

namespace platform {

/// What a physical (or scripted) pointer did.
enum class PointerAction { PRESS, MOVE, RELEASE, CANCEL };

/// Who produced a pointer event; each source holds at most one pointer at a time.
enum class PointerSourceKind { MOUSE, TOUCH, SCRIPT };

/// Identifies one source of pointer events: the mouse's left button, one finger of one touch
/// device, or one scripted pointer.
struct PointerSource {
  PointerSourceKind kind = PointerSourceKind::MOUSE;
  std::int64_t device = 0;
  std::int64_t id = 0;
  friend bool operator==(const PointerSource&, const PointerSource&) = default;
};

/// One queued change of input state, applied in order at the start of a frame.
struct InputEvent {
  enum class Type {
    POINTER,     ///< a pointer press, move, release or cancel
    BUTTON,      ///< a mouse button other than the primary one
    KEY,         ///< a keyboard key
    SCROLL,      ///< the mouse wheel
    CANCEL_ALL,  ///< every pointer canceled and every key released (focus lost, background)
  };

  Type type = Type::POINTER;
  PointerSource source;
  PointerAction action = PointerAction::PRESS;
  ScreenPoint position;
  /// Key code for KEY, button number for BUTTON.
  std::int32_t code = 0;
  /// Press or release for KEY and BUTTON.
  bool pressed = false;
};

}  // namespace platform
