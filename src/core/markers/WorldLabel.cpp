/// @file WorldLabel: its label on the shared canvas, placed over the object each frame.
#include "core/markers/WorldLabel.h"

#include "core/screens/ScreenLayout.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/ColorField.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/Label.h"

#include <utility>

// Draws a world object's text through a UI label that lives under a separate shared canvas.
// GetLabel makes that label on demand from the component's current fields, and the setters store
// their value and pass it on to the label. Place reprojects the object's position on enabling and
// on each LateUpdate. Since the label is not a child of the object, its visibility and destruction
// are passed on by hand.
REGISTER_COMPONENT(WorldLabel);

namespace {

/// The canvas of world labels in the loaded scene; none until a label asks.
platform::Ref<platform::SceneObject>& SharedCanvas() {
  static platform::Ref<platform::SceneObject> s_Canvas;
  return s_Canvas;
}

}  // namespace

void WorldLabel::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Text", m_Text);
  fields.Add("m_FontSize", m_FontSize);
  fields.Add("m_Bold", m_Bold);
  fields.Add("m_Color", m_Color);
  fields.Add("m_ScreenOffset", m_ScreenOffset);
  fields.Add("m_Size", m_Size);
}

platform::SceneObject& WorldLabel::Canvas() {
  platform::Ref<platform::SceneObject>& canvas = SharedCanvas();
  // The reference is tested on each call, so a canvas that has been destroyed is replaced by a new
  // one.
  if (!canvas) canvas = ScreenLayout::CreateCanvas(c_CanvasName, c_SortOrder);
  return *canvas.Get();
}

platform::ui::Label* WorldLabel::GetLabel() {
  if (platform::ui::Label* label = m_Label.Get()) return label;
  platform::SceneObject* object = Canvas().CreateChild(gameObject().GetName() + "Label");
  object->AddComponent<platform::ui::RectTransform>()->Place({0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, m_Size);
  platform::ui::Label* label = object->AddComponent<platform::ui::Label>();
  label->m_Text = m_Text;
  label->m_FontSize = m_FontSize;
  label->m_Bold = m_Bold;
  label->m_Wrap = false;
  label->m_RaycastTarget = false;
  label->m_Color = m_Color.WithAlpha(m_Color.a * m_Alpha);
  // A label can be requested while this component is disabled, for instance by SetText; it then
  // starts hidden until OnEnable shows it.
  object->SetActive(isActiveAndEnabled());
  m_Label = label;
  return label;
}

void WorldLabel::OnEnable() {
  if (platform::ui::Label* label = GetLabel()) label->gameObject().SetActive(true);
  // Placing at once avoids waiting for the next LateUpdate to leave the initial or last position.
  Place();
}

void WorldLabel::OnDisable() {
  // Reads the reference directly, because GetLabel would create a label only to hide it.
  if (platform::ui::Label* label = m_Label.Get()) label->gameObject().SetActive(false);
}

void WorldLabel::OnDestroy() {
  if (platform::ui::Label* label = m_Label.Get()) platform::Destroy(label->gameObject());
  m_Label = nullptr;
}

void WorldLabel::LateUpdate() { Place(); }

void WorldLabel::Place() {
  platform::ui::Label* label = m_Label.Get();
  const platform::Camera* camera = platform::Camera::main();
  if (label == nullptr || camera == nullptr) return;
  const auto* canvas = Canvas().GetComponent<platform::ui::Canvas>();
  // Falls back to 1 when the canvas is absent or has no positive scale yet, which keeps the
  // divisions below valid.
  const float scale = canvas != nullptr && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
  const glm::vec3 screen = camera->WorldToScreenPoint(transform().position());
  // The height is needed to flip y. On a screen 1920 high with scale 2, the screen point (540,
  // 480) becomes (270, 720) in canvas units.
  const float height = static_cast<float>(platform::Camera::ScreenSize().y);
  // Screen points run y down from the top; canvas units run y up from the bottom.
  const glm::vec2 at{screen.x / scale, (height - screen.y) / scale};
  label->gameObject().GetComponent<platform::ui::RectTransform>()->m_AnchoredPosition = at + m_ScreenOffset;
}

void WorldLabel::SetText(std::string text) {
  m_Text = std::move(text);
  if (platform::ui::Label* label = GetLabel()) label->SetText(m_Text);
}

void WorldLabel::SetColor(platform::Color color) {
  m_Color = color;
  if (platform::ui::Label* label = GetLabel()) label->m_Color = m_Color.WithAlpha(m_Color.a * m_Alpha);
}

void WorldLabel::SetAlpha(float alpha) {
  // The factor is kept apart from m_Color, so repeated fades do not compound: a colour alpha of
  // 0.8 with a factor of 0.5 draws at 0.4, and a factor of 1 brings back 0.8.
  m_Alpha = alpha;
  SetColor(m_Color);
}

void WorldLabel::SetScale(float scale) {
  if (platform::ui::Label* label = GetLabel()) label->transform().SetLocalScale({scale, scale, 1.0f});
}
