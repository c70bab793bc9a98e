/// @file Input: the static view of this frame's input that game code reads.
#pragma once

#include "platform/input/InputSystem.h"

namespace platform {

/// Static access to the engine's one InputSystem, as game code expects to read input
/// (`Input::GetMouseButtonDown(0)`). The engine's frame stage fills it before each frame.
class Input {
 public:
  /// The engine's input state; the app and the automation layer feed it.
  static InputSystem& System();
  /// Fresh input state; tests call it in their set-up.
  static void Reset() { System().Reset(); }

  static bool GetMouseButtonDown(int button) { return System().GetMouseButtonDown(button); }
  static bool GetMouseButton(int button) { return System().GetMouseButton(button); }
  static bool GetMouseButtonUp(int button) { return System().GetMouseButtonUp(button); }
  static ScreenPoint mousePosition() { return System().mousePosition(); }
  static ScreenPoint mouseScrollDelta() { return System().mouseScrollDelta(); }

  static int touchCount() { return System().touchCount(); }
  static Touch GetTouch(int index) { return System().GetTouch(index); }
  static bool GetPointerDown(int pointer) { return System().GetPointerDown(pointer); }
  static bool GetPointer(int pointer) { return System().GetPointer(pointer); }
  static bool GetPointerUp(int pointer) { return System().GetPointerUp(pointer); }
  static ScreenPoint PointerPosition(int pointer) { return System().PointerPosition(pointer); }
  static ScreenPoint PointerDelta(int pointer) { return System().PointerDelta(pointer); }

  static bool GetKeyDown(std::int32_t key) { return System().GetKeyDown(key); }
  static bool GetKey(std::int32_t key) { return System().GetKey(key); }
  static bool GetKeyUp(std::int32_t key) { return System().GetKeyUp(key); }
};

}  // namespace platform
