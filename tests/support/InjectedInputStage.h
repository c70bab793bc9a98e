/// @file Stands in for the input stage where input is injected instead of polled from SDL.
#pragma once

#include "platform/engine/FrameStage.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace platform::testing {

/// Starts the input frame from what was injected since the last one, as the input stage does
/// after polling SDL.
class InjectedInputStage final : public FrameStage {
 public:
  explicit InjectedInputStage(InputSystem& input = Input::System()) : m_Input(input) {}
  void PlatformEvents() override { m_Input.BeginFrame(); }

 private:
  InputSystem& m_Input;
};

}  // namespace platform::testing
