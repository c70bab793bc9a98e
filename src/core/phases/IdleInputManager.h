/// @file IdleInputManager: an input that places nothing, for builds and tests without the
/// building input.
#pragma once

#include "core/phases/InputControl.h"
#include "platform/scene/Component.h"

/// Keeps the input flag and an input count the way the input manager does, without reading the
/// pointer. The game scene falls back to it when the authored input manager does not load (the
/// structure's types are not registered, as in the game-flow tests); tests count inputs with
/// AddInput.
class IdleInputManager : public platform::Component, public InputControl {
 public:
  void EnableInputs(bool enable) override { m_InputsEnabled = enable; }
  void ResetInputCount() override { m_InputCount = 0; }
  int InputCount() const override { return m_InputCount; }
  bool InputsEnabled() const override { return m_InputsEnabled; }

  void AddInput() { ++m_InputCount; }

 private:
  bool m_InputsEnabled = false;
  int m_InputCount = 0;
};
