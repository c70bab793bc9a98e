/// @file The frame stage that reads SDL's event queue into the input state and reports quit
/// and app-lifecycle events.
#pragma once

#include "platform/engine/FrameStage.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Signal.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

namespace platform {

/// First stage of each frame: polls SDL, feeds input events to the InputSystem, raises the
/// lifecycle signals, then starts the input frame. Tests skip the polling and call Dispatch.
/// Constructing it asks SDL not to make synthetic mouse/touch duplicates.
class InputStage : public FrameStage {
 public:
  explicit InputStage(InputSystem& input);

  /// Window whose size (in window units and drawable pixels) is read each frame; none in tests.
  void SetWindow(SDL_Window* window) { m_Window = window; }

  /// Polls every waiting SDL event, then begins the input frame.
  void PlatformEvents() override;
  /// Routes one event: lifecycle signals first, then the input queue.
  void Dispatch(const SDL_Event& event);

  /// Every polled event, before anything else sees it: the debug overlay feeds its UI from
  /// here, the window follows resizes.
  Signal<const SDL_Event&> onSdlEvent;
  /// The player closed the window or the system is ending the app; raised once.
  Signal<> onQuit;
  /// The app is about to go to the background: save preferences now, the process may be
  /// killed there. Raised once per trip; held pointers and keys are canceled.
  Signal<> onPause;
  /// The app is back in the foreground after onPause.
  Signal<> onResume;
  /// The system is short of memory.
  Signal<> onLowMemory;

  bool paused() const { return m_Paused; }

 private:
  void RefreshScreenMetrics();

  InputSystem& m_Input;
  SDL_Window* m_Window = nullptr;
  bool m_Paused = false;
  bool m_QuitRaised = false;
};

}  // namespace platform
