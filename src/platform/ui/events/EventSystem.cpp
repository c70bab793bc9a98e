/// @file Pointer event processing.
#include "platform/ui/events/EventSystem.h"

#include "platform/ui/events/EventDispatch.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/UILayout.h"
#include "platform/ui/layout/UIScreen.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

// Turns one frame of input into handler calls, keeping each pointer's state between frames.
// Process lays out the UI, then takes the pointers in id order, running each active one through
// raycast, enter and exit, press, drag and release, and handles the wheel last. That state decides
// later events: what took the press gets the up, and travel past the threshold rules out the
// click. SimulateClick sends down, up and click from an event of its own and leaves the stored
// pointers alone.
constexpr float c_DefaultThreshold = 10.0f;
constexpr float c_ThresholdReference = 540.0f;

// An object counts as its own ancestor. Null on either side gives false.
bool IsSelfOrAncestor(const SceneObject* ancestor, const SceneObject* of) {
  for (const SceneObject* at = of; at != nullptr; at = at->GetParent()) {
    if (at == ancestor) return true;
  }
  return false;
}

}  // namespace

EventSystem& EventSystem::Main() {
  static EventSystem system;
  return system;
}

bool EventSystem::IsPointerOverUI(int pointerId) {
  const PointerState* state = nullptr;
  if (pointerId >= 0 && pointerId < InputSystem::c_MaxPointers) {
    state = &Main().m_Pointers[static_cast<std::size_t>(pointerId)];
  }
  return state != nullptr && state->overUI;
}

// Points into the stored state, so what it shows changes with later Process and Reset calls.
const PointerEventData* EventSystem::Pointer(int pointerId) const {
  if (pointerId < 0 || pointerId >= InputSystem::c_MaxPointers) return nullptr;
  return &m_Pointers[static_cast<std::size_t>(pointerId)].data;
}

float EventSystem::DragThreshold() const {
  if (m_DragThreshold > 0.0f) return m_DragThreshold;
  const glm::ivec2 screen = UIScreen::PixelSize();
  // Scales with the shorter side: a 1080 by 1920 screen gives 10 * 1080 / 540 = 20 pixels.
  return c_DefaultThreshold * static_cast<float>(std::min(screen.x, screen.y)) /
         c_ThresholdReference;
}

// Also puts the threshold and the mouse hover setting back to their defaults, so a caller that
// changed them has to set them again.
void EventSystem::Reset() {
  m_Pointers = {};
  m_DragThreshold = 0.0f;
  m_HoverWithMouse = true;
}

void EventSystem::Process(const InputSystem& input) {
  // Comes before any raycast, so that hits are tested against the current layout.
  UILayout::Run();
  std::array<bool, InputSystem::c_MaxPointers> canceled{};
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch touch = input.GetTouch(i);
    if (touch.fingerId >= 0 && touch.fingerId < InputSystem::c_MaxPointers) {
      // Indexed by finger id, not by place in the touch list, to match the pointer ids used below.
      canceled[static_cast<std::size_t>(touch.fingerId)] = touch.phase == TouchPhase::CANCELED;
    }
  }
  for (int id = 0; id < InputSystem::c_MaxPointers; ++id) {
    ProcessPointer(input, id, canceled[static_cast<std::size_t>(id)]);
  }
  Scroll(input);
}

void EventSystem::ProcessPointer(const InputSystem& input, int id, bool canceled) {
  PointerState& state = m_Pointers[static_cast<std::size_t>(id)];
  PointerEventData& data = state.data;
  const bool down = input.GetPointerDown(id);
  const bool held = input.GetPointer(id);
  const bool up = input.GetPointerUp(id);
  const bool hovering = id == 0 && m_HoverWithMouse;
  if (!down && !held && !up && !hovering) {
    // An idle pointer still owes an exit to whatever it was last over.
    UpdateEnter(data, nullptr);
    state.overUI = false;
    return;
  }

  const ScreenPoint position =
      down || held || up ? input.PointerPosition(id) : input.mousePosition();
  data.pointerId = id;
  // A new press starts with no movement; otherwise the jump from the last finger's position would
  // count as a delta.
  data.delta = down ? ScreenPoint{} : position - data.position;
  data.position = position;
  SceneObject* hit = UIRaycaster::Raycast(position).object.Get();

  UpdateEnter(data, hit);
  if (down) Press(state, hit);
  // Runs on the release frame too, before Release, so a last movement past the threshold still
  // turns the tap into a drag.
  if (held || up) Drag(state);
  state.overUI = hit != nullptr || (held && state.pressBeganOnUI);
  if (up) {
    Release(state, hit, canceled);
    // A lifted finger is over nothing, while a hovering mouse stays where it is.
    if (!hovering) UpdateEnter(data, nullptr);
  }
}

void EventSystem::UpdateEnter(PointerEventData& data, SceneObject* entered) {
  SceneObject* previous = data.pointerEnter.Get();
  if (previous == entered) return;
  // Objects above both keep the pointer: only the branches that changed hear about it.
  SceneObject* shared = nullptr;
  // Finds the nearest object above both. Moving from a label to an icon in the same button, the
  // label exits and the icon enters, but the button hears nothing.
  for (SceneObject* at = entered; at != nullptr; at = at->GetParent()) {
    if (IsSelfOrAncestor(at, previous)) {
      shared = at;
      break;
    }
  }
  for (SceneObject* at = previous; at != nullptr && at != shared; at = at->GetParent()) {
    ExecuteOn<IPointerExitHandler>(at, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  // Set between the two loops: exit handlers still see the old object in the event, enter handlers
  // the new one.
  data.pointerEnter = entered;
  for (SceneObject* at = entered; at != nullptr && at != shared; at = at->GetParent()) {
    ExecuteOn<IPointerEnterHandler>(at, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void EventSystem::Press(PointerState& state, SceneObject* hit) {
  PointerEventData& data = state.data;
  data.pressPosition = data.position;
  data.eligibleForClick = true;
  data.dragging = false;
  state.pressTravelled = false;
  state.pressBeganOnUI = hit != nullptr;
  data.rawPointerPress = hit;
  // Down handlers run before pointerPress and pointerDrag are filled in for this press, so they
  // cannot read them yet.
  SceneObject* pressed =
      ExecuteUp<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  if (pressed == nullptr) pressed = FindHandlerObject<IPointerClickHandler>(hit);
  data.pointerPress = pressed;
  // Looked up from the hit, apart from the press target, so a button inside a scroll view can take
  // the press while the view takes the drag.
  data.pointerDrag = FindHandlerObject<IDragHandler>(hit);
  ExecuteOn<IInitializePotentialDragHandler>(
      data.pointerDrag.Get(),
      [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Drag(PointerState& state) {
  PointerEventData& data = state.data;
  if (!state.pressTravelled) {
    const ScreenPoint travel = data.position - data.pressPosition;
    // Measures the straight distance from the press point. With a threshold of 10, an offset of
    // (6, 7) is about 9.2 and stays a tap, while (6, 8) is exactly 10 and becomes a drag.
    if (std::hypot(travel.x, travel.y) < DragThreshold()) return;
    // Set even when nothing can drag, so the press can no longer click if it moves back.
    state.pressTravelled = true;
    data.eligibleForClick = false;
    if (SceneObject* pressed = data.pointerPress.Get()) {
      ExecuteOn<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    }
    // Dropped after its up, so Release does not send a second one.
    data.pointerPress.Reset();
    if (SceneObject* dragged = data.pointerDrag.Get()) {
      data.dragging = true;
      ExecuteOn<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
  }
  // The frame that begins a drag also sends OnDrag if the pointer moved in it; a still pointer
  // sends none.
  if (data.dragging && (data.delta.x != 0.0f || data.delta.y != 0.0f)) {
    ExecuteOn<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

void EventSystem::Release(PointerState& state, SceneObject* hit, bool canceled) {
  PointerEventData& data = state.data;
  if (SceneObject* pressed = data.pointerPress.Get()) {
    ExecuteOn<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click needs the nearest click handler above the hit to be the very object that took the
    // press. If a child took the down and only its parent handles clicks, no click is sent.
    const bool overPressed = FindHandlerObject<IPointerClickHandler>(hit) == pressed;
    if (!canceled && data.eligibleForClick && overPressed && !pressed->IsDestroyed()) {
      ExecuteOn<IPointerClickHandler>(pressed,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
  }
  if (data.dragging) {
    ExecuteOn<IEndDragHandler>(data.pointerDrag.Get(),
                               [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  // Cleared only after the up, click and end-drag handlers, which can still read the press and
  // drag objects from the event.
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  data.pointerDrag.Reset();
  data.dragging = false;
  data.eligibleForClick = false;
  state.pressTravelled = false;
  state.pressBeganOnUI = false;
}

void EventSystem::Scroll(const InputSystem& input) {
  const ScreenPoint wheel = input.mouseScrollDelta();
  if (wheel.x == 0.0f && wheel.y == 0.0f) return;
  PointerEventData& data = m_Pointers[0].data;
  // Set just for this call and zeroed afterwards, so other events do not carry the wheel movement.
  data.scrollDelta = wheel;
  SceneObject* hit = UIRaycaster::Raycast(input.mousePosition()).object.Get();
  ExecuteUp<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data); });
  data.scrollDelta = {};
}

std::optional<ScreenPoint> EventSystem::ScreenPointOf(const SceneObject& object) {
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect == nullptr) return std::nullopt;
  const glm::vec2 pixel = rect->CanvasToScreen().Apply(rect->canvasRect().center());
  // Flips y up to y down: on a screen 1000 high, a centre at 300 becomes 700.
  return ScreenPoint{pixel.x, static_cast<float>(UIScreen::PixelSize().y) - pixel.y};
}

bool EventSystem::SimulateClick(SceneObject& target) {
  UILayout::Run();
  PointerEventData data;
  // An object without a RectTransform is still clicked, with both positions left at their
  // defaults.
  if (const auto point = ScreenPointOf(target)) data.position = data.pressPosition = *point;
  data.eligibleForClick = true;
  data.rawPointerPress = &target;
  SceneObject* pressed = ExecuteUp<IPointerDownHandler>(
      &target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  if (pressed == nullptr) pressed = FindHandlerObject<IPointerClickHandler>(&target);
  if (pressed == nullptr) return false;
  data.pointerPress = pressed;
  ExecuteOn<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // The down or up handler may have destroyed the object or changed who accepts clicks. The tap
  // was taken all the same, so the answer is true without a click.
  if (pressed->IsDestroyed() || FindHandlerObject<IPointerClickHandler>(&target) != pressed) {
    return true;
  }
  ExecuteOn<IPointerClickHandler>(pressed,
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  return true;
}

}  // namespace platform::ui
