/// @file Per-frame input state built from queued SDL and scripted events.
#include "platform/input/InputSystem.h"

#include "platform/input/SdlInputTranslator.h"
#include "platform/log/Log.h"

namespace platform {

// True means the event was input, even if the full queue then dropped it. Positions are translated
// with the metrics of this moment; a later SetScreenMetrics does not touch events already queued.
bool InputSystem::HandleEvent(const SDL_Event& event) {
  const std::optional<InputEvent> input = TranslateSdlEvent(event, m_Metrics);
  if (!input) return false;
  Queue(*input);
  return true;
}

void InputSystem::InjectPointer(int id, PointerAction action, ScreenPoint position) {
  InputEvent event;
  event.type = InputEvent::Type::POINTER;
  // The SCRIPT kind keeps a scripted id apart from a finger with the same number, because sources
  // are compared as a whole.
  event.source = {PointerSourceKind::SCRIPT, 0, id};
  event.action = action;
  event.position = position;
  Queue(event);
}

void InputSystem::InjectKey(std::int32_t key, bool pressed) {
  InputEvent event;
  event.type = InputEvent::Type::KEY;
  event.code = key;
  event.pressed = pressed;
  Queue(event);
}

void InputSystem::Queue(const InputEvent& event) {
  if (m_Queue.size() >= c_MaxQueued) {
    // Warns once per overflow; BeginFrame re-arms the warning when the queue has room again.
    if (!m_QueueFullReported) {
      Log::Warning("Input: {} events are waiting for a frame; dropping new ones", m_Queue.size());
      m_QueueFullReported = true;
    }
    return;
  }
  m_Queue.push_back(event);
}

void InputSystem::CancelAll() {
  InputEvent event;
  event.type = InputEvent::Type::CANCEL_ALL;
  Queue(event);
}

// Applies queued events in order until one must wait; that one and all behind it stay for the next
// frame, so order is kept. With press, release, press of one key queued, this frame shows down and
// up with held false, and the next frame shows down and held.
void InputSystem::BeginFrame() {
  ClearFrameFlags();
  std::size_t applied = 0;
  while (applied < m_Queue.size() && Apply(m_Queue[applied])) ++applied;
  m_Queue.erase(m_Queue.begin(), m_Queue.begin() + static_cast<std::ptrdiff_t>(applied));
  if (m_Queue.size() < c_MaxQueued) m_QueueFullReported = false;
}

void InputSystem::ClearFrameFlags() {
  for (Pointer& pointer : m_Pointers) {
    // A released pointer keeps its slot for the rest of its frame so that its up flag can be read,
    // and is freed here. Its last position survives in m_LastPositions.
    if (pointer.present && !pointer.button.held) pointer = Pointer{};
    pointer.button.BeginFrame();
    pointer.canceled = false;
    pointer.delta = {};
  }
  for (ButtonState& button : m_MouseButtons) button.BeginFrame();
  for (auto it = m_Keys.begin(); it != m_Keys.end();) {
    it->second.BeginFrame();
    // With the frame flags just cleared, only a held key still carries information, so the map
    // does not grow with every key ever pressed.
    it = it->second.held ? std::next(it) : m_Keys.erase(it);
  }
  m_ScrollDelta = {};
}

// True means the event is used up, including ignored ones; false is kept for a press that must
// wait, and stops the queue for this frame.
bool InputSystem::Apply(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::POINTER:
      return ApplyPointer(event);
    case InputEvent::Type::BUTTON: {
      // Button 0 arrives as a pointer, so it is ignored here along with numbers out of range.
      if (event.code <= 0 || event.code >= c_MouseButtons) return true;
      ButtonState& button = m_MouseButtons[static_cast<std::size_t>(event.code)];
      if (!event.pressed) {
        button.Release();
        return true;
      }
      if (!button.CanPress()) return false;
      button.Press();
      return true;
    }
    case InputEvent::Type::KEY: {
      if (!event.pressed) {
        // Uses find, as indexing would create an entry for a key that was never pressed.
        auto it = m_Keys.find(event.code);
        if (it != m_Keys.end()) it->second.Release();
        return true;
      }
      ButtonState& key = m_Keys[event.code];
      if (!key.CanPress()) return false;
      key.Press();
      return true;
    }
    case InputEvent::Type::SCROLL:
      // Scroll events carry their amount in `position`, and several in one frame add up.
      m_ScrollDelta += event.position;
      return true;
    case InputEvent::Type::CANCEL_ALL:
      ApplyCancelAll();
      return true;
  }
  return true;
}

bool InputSystem::ApplyPointer(const InputEvent& event) {
  if (event.action == PointerAction::PRESS) return ApplyPress(event);
  Pointer* pointer = FindHeld(event.source);
  if (pointer == nullptr) {
    // A mouse (or scripted pointer) moving with nothing held is hovering.
    if (event.action == PointerAction::MOVE && event.source.kind != PointerSourceKind::TOUCH) {
      m_MousePosition = event.position;
    }
    return true;
  }
  // FindHeld returns an element of m_Pointers, so the distance from its start is the slot number.
  const int slot = static_cast<int>(pointer - m_Pointers.data());
  // Moves before releasing, so the release position counts in the final position and delta.
  MovePointer(slot, event.position);
  if (event.action == PointerAction::RELEASE || event.action == PointerAction::CANCEL) {
    pointer->button.Release();
    pointer->canceled = event.action == PointerAction::CANCEL;
  }
  return true;
}

bool InputSystem::ApplyPress(const InputEvent& event) {
  if (FindHeld(event.source) != nullptr) return true;  // a repeated press changes nothing
  // The old press still occupies a slot until the next frame; taking a second one would show one
  // finger as two touches.
  if (ReleasedThisFrame(event.source)) return false;
  // The lowest free slot becomes the pointer's number until it is freed. If slot 0 is freed while
  // slot 1 is held, the next press gets 0 and acts as the mouse.
  for (int slot = 0; slot < c_MaxPointers; ++slot) {
    Pointer& pointer = m_Pointers[static_cast<std::size_t>(slot)];
    if (pointer.present) continue;
    pointer = Pointer{};
    pointer.present = true;
    pointer.source = event.source;
    pointer.position = event.position;
    pointer.button.Press();
    m_LastPositions[static_cast<std::size_t>(slot)] = event.position;
    if (slot == 0) m_MousePosition = event.position;
    return true;
  }
  Log::Warning("Input: more than {} pointers at once; the new one is ignored", c_MaxPointers);
  // Used up although ignored, so the queue goes on. The later release finds no held pointer and
  // does nothing.
  return true;
}

void InputSystem::ApplyCancelAll() {
  for (Pointer& pointer : m_Pointers) {
    if (!pointer.present || !pointer.button.held) continue;
    pointer.button.Release();
    pointer.canceled = true;
  }
  // Starts at 1 because the primary button lives in pointer slot 0, released above.
  for (std::size_t i = 1; i < m_MouseButtons.size(); ++i) m_MouseButtons[i].Release();
  for (auto& [code, key] : m_Keys) key.Release();
}

InputSystem::Pointer* InputSystem::FindHeld(const PointerSource& source) {
  for (Pointer& pointer : m_Pointers) {
    if (pointer.present && pointer.button.held && pointer.source == source) return &pointer;
  }
  return nullptr;
}

bool InputSystem::ReleasedThisFrame(const PointerSource& source) const {
  for (const Pointer& pointer : m_Pointers) {
    if (pointer.present && pointer.button.up && pointer.source == source) return true;
  }
  return false;
}

// Moves within a frame add up: from x 10 to 12 to 15 gives a delta of 5. After a press at 10 and a
// move to 14 in the same frame the delta is 0, but the position is 14, so a move to 15 next frame
// reports 1.
void InputSystem::MovePointer(int slot, ScreenPoint position) {
  Pointer& pointer = m_Pointers[static_cast<std::size_t>(slot)];
  // The frame it went down reports no movement: the press position is its starting point.
  if (!pointer.button.down) pointer.delta += position - pointer.position;
  pointer.position = position;
  m_LastPositions[static_cast<std::size_t>(slot)] = position;
  if (slot == 0) m_MousePosition = position;
}

void InputSystem::SetScreenMetrics(const ScreenMetrics& metrics) {
  if (!metrics.IsValid()) {
    Log::Warning("Input: screen size {}x{} ({}x{} pixels) is not usable; keeping {}x{}",
                 metrics.windowWidth, metrics.windowHeight, metrics.pixelWidth, metrics.pixelHeight,
                 m_Metrics.windowWidth, m_Metrics.windowHeight);
    return;
  }
  m_Metrics = metrics;
}

// Null for a number out of range or a free slot, which the getters turn into false or a zero
// delta.
const InputSystem::Pointer* InputSystem::Slot(int pointer) const {
  if (pointer < 0 || pointer >= c_MaxPointers) return nullptr;
  const Pointer& slot = m_Pointers[static_cast<std::size_t>(pointer)];
  return slot.present ? &slot : nullptr;
}

bool InputSystem::GetPointerDown(int pointer) const {
  const Pointer* slot = Slot(pointer);
  return slot != nullptr && slot->button.down;
}

bool InputSystem::GetPointer(int pointer) const {
  const Pointer* slot = Slot(pointer);
  return slot != nullptr && slot->button.held;
}

bool InputSystem::GetPointerUp(int pointer) const {
  const Pointer* slot = Slot(pointer);
  return slot != nullptr && slot->button.up;
}

// Reads the kept positions and not the slot, so it still answers after the pointer is gone.
ScreenPoint InputSystem::PointerPosition(int pointer) const {
  if (pointer < 0 || pointer >= c_MaxPointers) return {};
  return m_LastPositions[static_cast<std::size_t>(pointer)];
}

ScreenPoint InputSystem::PointerDelta(int pointer) const {
  const Pointer* slot = Slot(pointer);
  return slot != nullptr ? slot->delta : ScreenPoint{};
}

// Counts pointers released this frame too, so their final phase can be read, and makes no
// difference between mouse, touch and script.
int InputSystem::touchCount() const {
  int count = 0;
  for (const Pointer& pointer : m_Pointers) count += pointer.present ? 1 : 0;
  return count;
}

Touch InputSystem::GetTouch(int index) const {
  int seen = 0;
  for (int slot = 0; slot < c_MaxPointers; ++slot) {
    const Pointer& pointer = m_Pointers[static_cast<std::size_t>(slot)];
    // `seen` advances only on occupied slots. With slots 0 and 2 in use, index 1 gives slot 2, and
    // fingerId is then 2.
    if (!pointer.present || seen++ != index) continue;
    Touch touch;
    touch.fingerId = slot;
    touch.position = pointer.position;
    touch.deltaPosition = pointer.delta;
    // Tested before `down`, so a tap that starts and ends within one frame reports ENDED;
    // GetPointerDown still shows its press.
    if (pointer.button.up) {
      touch.phase = pointer.canceled ? TouchPhase::CANCELED : TouchPhase::ENDED;
    } else if (pointer.button.down) {
      touch.phase = TouchPhase::BEGAN;
    } else {
      const bool moved = pointer.delta.x != 0.0f || pointer.delta.y != 0.0f;
      touch.phase = moved ? TouchPhase::MOVED : TouchPhase::STATIONARY;
    }
    return touch;
  }
  Log::Error("Input: GetTouch({}) asked for a touch that does not exist (touchCount is {})", index,
             touchCount());
  return Touch{};
}

bool InputSystem::GetMouseButtonDown(int button) const {
  // The primary button is pointer slot 0, so a finger or scripted pointer in that slot reads as
  // the left button.
  if (button == 0) return GetPointerDown(0);
  return button > 0 && button < c_MouseButtons &&
         m_MouseButtons[static_cast<std::size_t>(button)].down;
}

bool InputSystem::GetMouseButton(int button) const {
  if (button == 0) return GetPointer(0);
  return button > 0 && button < c_MouseButtons &&
         m_MouseButtons[static_cast<std::size_t>(button)].held;
}

bool InputSystem::GetMouseButtonUp(int button) const {
  if (button == 0) return GetPointerUp(0);
  return button > 0 && button < c_MouseButtons &&
         m_MouseButtons[static_cast<std::size_t>(button)].up;
}

const ButtonState* InputSystem::Key(std::int32_t key) const {
  auto it = m_Keys.find(key);
  return it != m_Keys.end() ? &it->second : nullptr;
}

bool InputSystem::GetKeyDown(std::int32_t key) const {
  const ButtonState* state = Key(key);
  return state != nullptr && state->down;
}

bool InputSystem::GetKey(std::int32_t key) const {
  const ButtonState* state = Key(key);
  return state != nullptr && state->held;
}

bool InputSystem::GetKeyUp(std::int32_t key) const {
  const ButtonState* state = Key(key);
  return state != nullptr && state->up;
}

// Replaces the state in place, so references to this object stay valid. Waiting events are dropped
// and the screen metrics return to their defaults until set again.
void InputSystem::Reset() {
  *this = InputSystem{};
}

}  // namespace platform
