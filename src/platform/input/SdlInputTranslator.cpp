/// @file SDL event translation for the pointer stream and the keyboard.
#include "platform/input/SdlInputTranslator.h"

#include <SDL2/SDL_hints.h>
#include <SDL2/SDL_touch.h>

namespace platform {

namespace {

// Every mouse event carries this one fixed source, so a press, the moves after it and the release
// compare equal and can be matched to the same contact.
constexpr PointerSource c_MouseSource{PointerSourceKind::MOUSE, 0, 0};

// SDL numbers buttons 1 = left, 2 = middle, 3 = right; game code counts 0 = primary,
// 1 = secondary (right), 2 = middle, 3 and 4 = the side buttons.
int ButtonCode(Uint8 sdlButton) {
  // The left button also ends in the default case; FromMouseButton handles it before calling here,
  // so -1 only ever means a button that gives no event.
  switch (sdlButton) {
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    case SDL_BUTTON_X1:
      return 3;
    case SDL_BUTTON_X2:
      return 4;
    default:
      return -1;
  }
}

std::optional<InputEvent> FromMouseButton(const SDL_MouseButtonEvent& button,
                                          const ScreenMetrics& metrics) {
  if (button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
  const bool pressed = button.state == SDL_PRESSED;
  InputEvent event;
  // SDL gives window units: with a window 540 wide and 1080 pixels across, x = 270 becomes 270 *
  // 1080 / 540 = 540.
  event.position = metrics.FromWindow(static_cast<float>(button.x), static_cast<float>(button.y));
  // The left button joins the pointer stream that fingers use, so code 0 is never sent as a BUTTON
  // event.
  if (button.button == SDL_BUTTON_LEFT) {
    event.type = InputEvent::Type::POINTER;
    event.source = c_MouseSource;
    event.action = pressed ? PointerAction::PRESS : PointerAction::RELEASE;
    return event;
  }
  const int code = ButtonCode(button.button);
  if (code < 0) return std::nullopt;
  event.type = InputEvent::Type::BUTTON;
  event.code = code;
  event.pressed = pressed;
  return event;
}

std::optional<InputEvent> FromMouseMotion(const SDL_MouseMotionEvent& motion,
                                          const ScreenMetrics& metrics) {
  if (motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
  InputEvent event;
  event.type = InputEvent::Type::POINTER;
  event.source = c_MouseSource;
  // Moves are sent whether or not a button is held, which lets the queue's reader follow a
  // hovering mouse.
  event.action = PointerAction::MOVE;
  event.position = metrics.FromWindow(static_cast<float>(motion.x), static_cast<float>(motion.y));
  return event;
}

std::optional<InputEvent> FromWheel(const SDL_MouseWheelEvent& wheel) {
  if (wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
  // With flipped (natural) scrolling SDL reports the opposite sign; a preciseY of -1 becomes 1
  // again here, so the direction means the same under either setting.
  const float sign = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
  InputEvent event;
  event.type = InputEvent::Type::SCROLL;
  // For a SCROLL event, position holds the wheel amount, not a place on the screen, so it isn't
  // scaled by the metrics.
  event.position = {sign * wheel.preciseX, sign * wheel.preciseY};
  return event;
}

std::optional<InputEvent> FromFinger(const SDL_TouchFingerEvent& finger, PointerAction action,
                                     const ScreenMetrics& metrics) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
  InputEvent event;
  event.type = InputEvent::Type::POINTER;
  // Both ids are needed to tell contacts apart, since a finger id is only meaningful within its
  // touch device.
  event.source = {PointerSourceKind::TOUCH, finger.touchId, finger.fingerId};
  event.action = action;
  event.position = metrics.FromFraction(finger.x, finger.y);
  return event;
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& key) {
  // A held key would otherwise look like a series of new presses with no release between them.
  if (key.repeat != 0) return std::nullopt;
  InputEvent event;
  event.type = InputEvent::Type::KEY;
  event.code = key.keysym.sym;
  event.pressed = key.state == SDL_PRESSED;
  return event;
}

}  // namespace

std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, const ScreenMetrics& metrics) {
  // The type decides which member of the SDL_Event union is valid, so each case reads only its own
  // member.
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FromMouseButton(event.button, metrics);
    case SDL_MOUSEMOTION:
      return FromMouseMotion(event.motion, metrics);
    case SDL_MOUSEWHEEL:
      return FromWheel(event.wheel);
    case SDL_FINGERDOWN:
      return FromFinger(event.tfinger, PointerAction::PRESS, metrics);
    case SDL_FINGERMOTION:
      return FromFinger(event.tfinger, PointerAction::MOVE, metrics);
    case SDL_FINGERUP:
      return FromFinger(event.tfinger, PointerAction::RELEASE, metrics);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FromKey(event.key);
    case SDL_WINDOWEVENT:
      // Once focus is gone, the releases of held keys and buttons may go to another window, and
      // they would stay held without this cancel.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        InputEvent cancel;
        cancel.type = InputEvent::Type::CANCEL_ALL;
        return cancel;
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void ConfigureSdlPointerHints() {
  // We read touches and the mouse each on their own; SDL's stand-ins would double every contact.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The result is ignored: if SDL refuses a hint, for example because an environment variable
  // overrides it, the id checks above still drop the duplicates.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

}  // namespace platform
