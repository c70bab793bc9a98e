/// @file EventSystem: turns the pointer stream into UI events and tells the game what the UI holds.
#pragma once

#include "platform/input/InputSystem.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/UIRaycaster.h"

#include <array>
#include <optional>

namespace platform::ui {

/// Once a frame (the UI stage calls Process after the input stage), runs the layout pass,
/// hit-tests every pointer and sends enter / exit / down / up / click / drag events to the
/// components implementing PointerHandlers.h. A press sends down to the first object up from
/// the hit with a down handler (or, failing one, a click handler); releasing over the same
/// object clicks it. A press that travels past the drag threshold never clicks: the pressed
/// object gets its up at once, and the first object with a drag handler drags.
///
/// Pointer 0 may be a hovering mouse (enter and exit without a press); other pointers are
/// fingers and exist only while down. Everything runs in the frame's order, in real time.
class EventSystem {
 public:
  static EventSystem& Main();

  /// For the game's own pointer input: true while the pointer is over a UI raycast target, and
  /// while it holds a press that began on the UI (so a drag off a scroll view stays the UI's).
  /// As of the last Process; unknown pointers are false.
  static bool IsPointerOverUI(int pointerId = 0);

  /// One frame of events from `input` (after its BeginFrame).
  void Process(const platform::InputSystem& input);

  /// The pointer's event state (nullptr for an id out of range).
  const PointerEventData* Pointer(int pointerId) const;

  /// Travel, in screen pixels, after which a press becomes a drag. By default 10 pixels on a
  /// 540-pixel-wide screen, scaled with the screen's shorter side.
  float DragThreshold() const;
  /// A fixed threshold in pixels (0 or less: back to the default).
  void SetDragThreshold(float pixels) { m_DragThreshold = pixels; }
  /// Whether pointer 0 hovers (mouse) and gets enter / exit without a press. On by default;
  /// touch-only devices turn it off so a lifted finger leaves nothing highlighted.
  void SetHoverWithMouse(bool hover) { m_HoverWithMouse = hover; }

  /// A tap on `target` as if made at its centre: down, up and click sent as a real tap would
  /// send them (bubbling up from `target`), whatever covers it. False when nothing took it.
  bool SimulateClick(platform::SceneObject& target);
  /// Where the centre of the object's rectangle is on the screen (pixels, y down).
  static std::optional<platform::ScreenPoint> ScreenPointOf(const platform::SceneObject& object);

  /// Forgets every pointer (no events are sent). Tests call it in their set-up.
  void Reset();

 private:
  struct PointerState {
    PointerEventData data;
    bool overUI = false;
    bool pressTravelled = false;
    bool pressBeganOnUI = false;
  };

  void ProcessPointer(const platform::InputSystem& input, int id, bool canceled);
  void UpdateEnter(PointerEventData& data, platform::SceneObject* entered);
  void Press(PointerState& state, platform::SceneObject* hit);
  void Drag(PointerState& state);
  void Release(PointerState& state, platform::SceneObject* hit, bool canceled);
  void Scroll(const platform::InputSystem& input);

  std::array<PointerState, platform::InputSystem::c_MaxPointers> m_Pointers{};
  float m_DragThreshold = 0.0f;
  bool m_HoverWithMouse = true;
};

}  // namespace platform::ui
