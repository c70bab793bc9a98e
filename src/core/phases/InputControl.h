/// @file InputControl: what the phase machine switches and reads on the input manager.
#pragma once

/// Implemented by the input manager (and by the stand-in used until it exists): input on or off,
/// and the count of inputs made since the last reset, for the end-of-game report.
class InputControl {
 public:
  virtual ~InputControl() = default;
  virtual void EnableInputs(bool enable) = 0;
  virtual bool InputsEnabled() const = 0;
  virtual void ResetInputCount() = 0;
  virtual int InputCount() const = 0;
};
