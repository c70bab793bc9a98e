/// @file PressableButton: what a fixing point needs of the button it presses.
#pragma once

/// Implemented by the level's mechanism buttons, which sit above the structure. A fixing point
/// presses its button when a node is fixed to it.
class PressableButton {
 public:
  virtual ~PressableButton() = default;
  virtual void Press() = 0;
  virtual void Release() = 0;
  virtual bool IsPressed() const = 0;
};
