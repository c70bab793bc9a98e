/// @file UI test fixture.
#include "UIFixture.h"

#include "platform/ui/events/EventSystem.h"

#include <fmt/format.h>

namespace platform::ui::testing {

// Gives each test a cleared set of globals and an engine that runs input and UI frames with
// rendering off. The builders create scene objects with their transforms already placed, and the
// pointer helpers inject an event and then run a frame so that the UI sees it. Globals are cleared
// before the stage is created and again after it is destroyed, so no test inherits state from
// another.
void UIFixture::SetUp() {
  ResetAll();
  m_Stage = std::make_unique<UIStage>(m_Device, nullptr, nullptr, m_Input);
  m_Engine.AddStage(m_InputFrames);
  m_Engine.AddStage(*m_Stage);
  m_Engine.SetRenderEnabled(false);
}

// The engine was given references to both stages, so they are removed before the UI stage is
// destroyed.
void UIFixture::TearDown() {
  m_Engine.RemoveStage(*m_Stage);
  m_Engine.RemoveStage(m_InputFrames);
  m_Stage.reset();
  ResetAll();
}

void UIFixture::ResetAll() {
  Engine::ResetGlobals();
  UIScreen::Reset();
  UIResources::Reset();
  EventSystem::Main().Reset();
}

Canvas* UIFixture::MakeCanvas(const std::string& name, int sortOrder, glm::vec2 reference,
                              float match) {
  SceneObject* object = SceneManager::CreateObject(name);
  object->AddComponent<RectTransform>();
  Canvas* canvas = object->AddComponent<Canvas>();
  canvas->m_SortOrder = sortOrder;
  // Without a reference width no scaler is added and `match` is ignored.
  if (reference.x > 0.0f) {
    CanvasScaler* scaler = object->AddComponent<CanvasScaler>();
    scaler->m_ReferenceResolution = reference;
    scaler->m_MatchWidthOrHeight = match;
  }
  return canvas;
}

RectTransform* UIFixture::MakeElement(SceneObject& parent, const std::string& name,
                                      glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position,
                                      glm::vec2 size) {
  SceneObject* object = parent.CreateChild(name);
  RectTransform* rect = object->AddComponent<RectTransform>();
  rect->Place(anchor, pivot, position, size);
  return rect;
}

RectTransform* UIFixture::MakeFill(SceneObject& parent, const std::string& name) {
  SceneObject* object = parent.CreateChild(name);
  RectTransform* rect = object->AddComponent<RectTransform>();
  rect->Stretch();
  return rect;
}

void UIFixture::RunFrames(int count, float delta) {
  for (int i = 0; i < count; ++i) m_Engine.RunFrame(delta);
}

void UIFixture::Pointer(PointerAction action, glm::vec2 canvasPoint) {
  // Input takes y down while canvas points have y up: on a 960-pixel screen canvas y 130 becomes
  // 830. No canvas scale is applied, so the point must be in pixels.
  const float height = static_cast<float>(UIScreen::PixelSize().y);
  m_Input.InjectPointer(1, action, {canvasPoint.x, height - canvasPoint.y});
  RunFrames(1);
}

void UIFixture::Tap(glm::vec2 canvasPoint) {
  Pointer(PointerAction::PRESS, canvasPoint);
  Pointer(PointerAction::RELEASE, canvasPoint);
}

// Takes steps + 2 frames. From x 0 to 100 in 4 steps the moves land on 25, 50, 75 and 100, then
// the release repeats the last point. With 0 steps the pointer goes straight from press to
// release.
void UIFixture::Drag(glm::vec2 from, glm::vec2 to, int steps) {
  Pointer(PointerAction::PRESS, from);
  for (int i = 1; i <= steps; ++i) {
    Pointer(PointerAction::MOVE,
            from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  }
  Pointer(PointerAction::RELEASE, to);
}

// Works on the given input system alone and runs no engine frame; the point is already in screen
// pixels, so nothing is flipped.
void UIFixture::PointerFrame(InputSystem& input, PointerAction action, ScreenPoint point) {
  input.InjectPointer(1, action, point);
  input.BeginFrame();
}

std::string Describe(const UIRect& rect) {
  return fmt::format("(x {}, y {}, w {}, h {})", rect.position.x, rect.position.y, rect.size.x,
                     rect.size.y);
}

}  // namespace platform::ui::testing
