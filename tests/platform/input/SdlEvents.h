/// @file Builders for SDL events as the input tests feed them.
#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_touch.h>

#include <cstdint>

namespace platform::testing {

// Fields that are not set here stay zero. Passing SDL_TOUCH_MOUSEID as which makes the event look
// like one SDL derived from a touch.
inline SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                             Uint32 which = 0) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.which = which;
  event.button.button = button;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  return event;
}

inline SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = which;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// The whole-number field loses any fraction: 0.5 gives y = 0 and preciseY = 0.5. Both are filled,
// as SDL does for a real wheel.
inline SDL_Event MouseWheel(float y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.which = which;
  event.wheel.y = static_cast<Sint32>(y);
  event.wheel.preciseY = y;
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  return event;
}

// The position is a fraction of the window from 0 to 1, not pixels. The type selects down, motion
// or up. SDL_MOUSE_TOUCHID as the device marks a finger event that SDL derived from the mouse.
inline SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger = 1,
                        SDL_TouchID device = 7) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = device;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// A repeat is a key-down event with the repeat flag set. The key is given by its keycode; the
// scancode stays zero.
inline SDL_Event Key(bool down, SDL_Keycode key, bool repeat = false) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.sym = key;
  return event;
}

// For events whose type says everything, such as quit or the app lifecycle.
inline SDL_Event OfType(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

// The type is the same for all window events; what happened is in the nested event field.
inline SDL_Event WindowEvent(Uint8 windowEvent) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = windowEvent;
  return event;
}

}  // namespace platform::testing
