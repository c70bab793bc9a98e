/// @file The engine's one InputSystem.
#include "platform/input/Input.h"

namespace platform {

InputSystem& Input::System() {
  static InputSystem s_System;
  return s_System;
}

}  // namespace platform
