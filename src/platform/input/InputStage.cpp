/// @file SDL polling and lifecycle signals.
#include "platform/input/InputStage.h"

#include "platform/input/SdlInputTranslator.h"

#include <SDL2/SDL.h>

namespace platform {

InputStage::InputStage(InputSystem& input) : m_Input(input) {
  ConfigureSdlPointerHints();
}

void InputStage::PlatformEvents() {
  // Done before polling, so this frame's events are translated with the current window size.
  RefreshScreenMetrics();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Dispatch(event);
  // Comes after the polling so that events read just now count in this frame instead of the next.
  m_Input.BeginFrame();
}

void InputStage::Dispatch(const SDL_Event& event) {
  onSdlEvent.Invoke(event);
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      // Both event types share one flag, so a window close followed by a system termination raises
      // onQuit once.
      if (!m_QuitRaised) {
        m_QuitRaised = true;
        onQuit.Invoke();
      }
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      if (!m_Paused) {
        m_Paused = true;
        // This only queues the cancel. Handlers of onPause still see pointers and keys as held;
        // the releases show after the next BeginFrame.
        m_Input.CancelAll();
        onPause.Invoke();
      }
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      // A foreground event with no pause before it raises nothing.
      if (m_Paused) {
        m_Paused = false;
        onResume.Invoke();
      }
      return;
    case SDL_APP_LOWMEMORY:
      onLowMemory.Invoke();
      return;
    default:
      m_Input.HandleEvent(event);
      return;
  }
}

void InputStage::RefreshScreenMetrics() {
  if (m_Window == nullptr) return;
  ScreenMetrics metrics;
  SDL_GetWindowSize(m_Window, &metrics.windowWidth, &metrics.windowHeight);
  SDL_GetWindowSizeInPixels(m_Window, &metrics.pixelWidth, &metrics.pixelHeight);
  // A minimised window reports zero sizes; keep the last usable ones quietly.
  if (metrics.IsValid()) m_Input.SetScreenMetrics(metrics);
}

}  // namespace platform
