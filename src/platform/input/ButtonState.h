/// @file Held / pressed-this-frame / released-this-frame flags of one button or key.
#pragma once

namespace platform {

/// One button's state across frames. A press and a release in the same frame both register;
/// a press after a release in the same frame must wait for the next frame, so each frame's
/// flags tell one coherent story.
struct ButtonState {
  bool held = false;
  bool down = false;  ///< pressed this frame
  bool up = false;    ///< released this frame

  /// Start of a frame: the per-frame flags go, the held flag stays.
  void BeginFrame() { down = up = false; }
  /// False when the press has to wait for the next frame (released earlier this frame).
  bool CanPress() const { return !up; }
  void Press() {
    if (held) return;
    held = true;
    down = true;
  }
  void Release() {
    if (!held) return;
    held = false;
    up = true;
  }
  /// True while the state says something worth keeping (held, or changed this frame).
  bool IsLive() const { return held || down || up; }
};

}  // namespace platform
