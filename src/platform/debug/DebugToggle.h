/// @file DebugToggle: tells from a frame's input when the player asks to open or close the overlay.
#pragma once

namespace platform {

class InputSystem;

/// F1 or the backquote key on a keyboard, or a third finger touching down while two are held
/// (all three may land in the same frame). Backquote is ignored while the overlay types text.
class DebugToggle {
 public:
  /// Pointers that must touch at once.
  static constexpr int c_Fingers = 3;

  /// Reads one frame's input (after its BeginFrame); true when the overlay should flip.
  bool Update(const InputSystem& input, bool typingText = false);

 private:
  int m_ContactsLastFrame = 0;
};

}  // namespace platform
