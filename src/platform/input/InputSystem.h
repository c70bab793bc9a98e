/// @file The input state of one frame: the unified pointer stream, mouse buttons and keys.
#pragma once

#include "platform/input/ButtonState.h"
#include "platform/input/InputEvent.h"
#include "platform/input/ScreenMetrics.h"
#include "platform/input/Touch.h"

#include <SDL2/SDL_events.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace platform {

/// Collects input events between frames and turns them into per-frame state at BeginFrame.
///
/// Mouse (left button), fingers and scripted pointers share one stream of pointer slots: a
/// contact takes the lowest free slot when it goes down and keeps it until the frame after it
/// is released, so the first finger (or the mouse) is pointer 0 and a second finger pointer 1.
/// A press and a release in one frame both register (a quick tap is never lost). Anything that
/// would make a frame contradict itself (pressing again what was released earlier that frame)
/// waits in the queue, with every event after it, for the next frame.
class InputSystem {
 public:
  static constexpr int c_MaxPointers = 10;
  /// Events beyond this many waiting are dropped (with one warning) rather than piling up.
  static constexpr std::size_t c_MaxQueued = 4096;

  /// Queues the input part of an SDL event (synthetic duplicates dropped). True if it was input.
  bool HandleEvent(const SDL_Event& event);
  /// Queues a scripted pointer event; `id` names the scripted contact, not the slot it gets.
  /// `position` is in screen pixels, y down.
  void InjectPointer(int id, PointerAction action, ScreenPoint position);
  /// Queues a scripted key press or release (SDL key code).
  void InjectKey(std::int32_t key, bool pressed);
  /// Queues one already-translated event.
  void Queue(const InputEvent& event);
  /// Cancels every pointer and releases every key at the next frame (focus lost, background).
  void CancelAll();

  /// Frame boundary: clears the per-frame flags, then applies the queued events in order.
  void BeginFrame();

  /// Sizes used to turn SDL's window units and finger fractions into pixels.
  void SetScreenMetrics(const ScreenMetrics& metrics);
  const ScreenMetrics& screenMetrics() const { return m_Metrics; }

  // --- Pointers (slot 0 is the primary pointer) ----------------------------------------------
  bool GetPointerDown(int pointer) const;
  bool GetPointer(int pointer) const;
  bool GetPointerUp(int pointer) const;
  /// The pointer's position; for an empty slot, where it was last seen (or the origin).
  ScreenPoint PointerPosition(int pointer) const;
  /// Movement since the last frame; zero for an empty slot and in the frame it went down.
  ScreenPoint PointerDelta(int pointer) const;
  /// Pointers held, or released this frame.
  int touchCount() const;
  /// The i-th of touchCount() pointers, in slot order.
  Touch GetTouch(int index) const;

  // --- Mouse view: button 0 is the primary pointer, 1 right, 2 middle, 3 and 4 side buttons ---
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonUp(int button) const;
  /// The mouse while it hovers, else the primary pointer, in pixels.
  ScreenPoint mousePosition() const { return m_MousePosition; }
  /// Wheel movement this frame; y > 0 is away from the player.
  ScreenPoint mouseScrollDelta() const { return m_ScrollDelta; }

  // --- Keyboard (SDL key codes, e.g. SDLK_F1) ----------------------------------------------------
  bool GetKeyDown(std::int32_t key) const;
  bool GetKey(std::int32_t key) const;
  bool GetKeyUp(std::int32_t key) const;

  /// Back to a fresh state: no pointers, keys or queued events, default screen metrics.
  void Reset();

 private:
  static constexpr int c_MouseButtons = 5;

  struct Pointer {
    bool present = false;
    bool canceled = false;
    ButtonState button;
    PointerSource source;
    ScreenPoint position;
    ScreenPoint delta;
  };

  void ClearFrameFlags();
  /// False when the event has to wait for the next frame.
  bool Apply(const InputEvent& event);
  bool ApplyPointer(const InputEvent& event);
  bool ApplyPress(const InputEvent& event);
  void ApplyCancelAll();
  Pointer* FindHeld(const PointerSource& source);
  bool ReleasedThisFrame(const PointerSource& source) const;
  void MovePointer(int slot, ScreenPoint position);
  const Pointer* Slot(int pointer) const;
  const ButtonState* Key(std::int32_t key) const;

  ScreenMetrics m_Metrics;
  std::vector<InputEvent> m_Queue;
  bool m_QueueFullReported = false;
  std::array<Pointer, c_MaxPointers> m_Pointers{};
  std::array<ScreenPoint, c_MaxPointers> m_LastPositions{};
  std::array<ButtonState, c_MouseButtons> m_MouseButtons{};
  std::map<std::int32_t, ButtonState> m_Keys;
  ScreenPoint m_MousePosition;
  ScreenPoint m_ScrollDelta;
};

}  // namespace platform
