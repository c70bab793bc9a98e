/// @file UI test fixture.
#include "UIFixture.h"

#include "platform/tween/TweenManager.h"
#include "platform/ui/events/EventSystem.h"

#include <fmt/format.h>

namespace platform::ui::testing {

void UIFixture::ResetAll() {
  SceneManager::Reset();
  TweenManager::Main().Clear();
  Time::Reset();
  UIScreen::Reset();
  UIResources::Reset();
  EventSystem::Main().Reset();
}

Canvas* UIFixture::MakeCanvas(const std::string& name, int sortOrder, glm::vec2 reference, float match) {
  SceneObject* object = SceneManager::CreateObject(name);
  object->AddComponent<RectTransform>();
  Canvas* canvas = object->AddComponent<Canvas>();
  canvas->m_SortOrder = sortOrder;
  if (reference.x > 0.0f) {
    CanvasScaler* scaler = object->AddComponent<CanvasScaler>();
    scaler->m_ReferenceResolution = reference;
    scaler->m_MatchWidthOrHeight = match;
  }
  return canvas;
}

RectTransform* UIFixture::MakeElement(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pivot,
                                      glm::vec2 position, glm::vec2 size) {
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

void UIFixture::PointerFrame(InputSystem& input, PointerAction action, ScreenPoint point) {
  input.InjectPointer(1, action, point);
  input.BeginFrame();
}

std::string Describe(const UIRect& rect) {
  return fmt::format("(x {}, y {}, w {}, h {})", rect.position.x, rect.position.y, rect.size.x, rect.size.y);
}

}  // namespace platform::ui::testing
