/// @file IdleInputManager: the input manager's stand-in until the building input exists.
#pragma once

#include "core/phases/InputControl.h"
#include "platform/scene/Component.h"

/// Keeps the input flag and an input count the way the input manager will, without reading the
/// pointer. The default input-manager template holds it until the building input replaces it;
/// tests count inputs with AddInput.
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
