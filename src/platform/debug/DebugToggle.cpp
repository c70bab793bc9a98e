/// @file The overlay's open and close gesture.
#include "platform/debug/DebugToggle.h"

#include "platform/input/InputSystem.h"

#include <SDL2/SDL_keycode.h>

namespace platform {
namespace {

/// Pointers touching this frame: held, or pressed and let go within it (a quick tap).
int Contacts(const InputSystem& input) {
  int contacts = 0;
  for (int slot = 0; slot < InputSystem::c_MaxPointers; ++slot) {
    if (input.GetPointer(slot) || input.GetPointerDown(slot)) ++contacts;
  }
  return contacts;
}

}  // namespace

bool DebugToggle::Update(const InputSystem& input, bool typingText) {
  const int contacts = Contacts(input);
  // Only the moment the count reaches three counts: a fourth finger or a held hand does not
  // flip the overlay again.
  const bool tapped = contacts >= c_Fingers && m_ContactsLastFrame < c_Fingers;
  m_ContactsLastFrame = contacts;
  const bool key = input.GetKeyDown(SDLK_F1) || (!typingText && input.GetKeyDown(SDLK_BACKQUOTE));
  return tapped || key;
}

}  // namespace platform
