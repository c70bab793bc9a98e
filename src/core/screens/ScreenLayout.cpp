/*
 * Builds screen trees in code: a builder creates an object under its parent, places it with a
 * RectTransform, then adds what draws or controls it. Elements either stretch with the parent or
 * keep a fixed size at an anchor point. AddButton is composed from AddBox and AddCaption. Most
 * builders return what they made so the caller can adjust it further.
 */
#include "core/screens/ScreenLayout.h"

#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/tree/CanvasGroup.h"

using platform::ui::RectTransform;

platform::SceneObject* ScreenLayout::CreateCanvas(const std::string& name, int sortOrder,
                                                  glm::vec2 reference) {
  platform::SceneObject* object = platform::SceneManager::CreateObject(name);
  object->AddComponent<RectTransform>();
  object->AddComponent<platform::ui::Canvas>()->m_SortOrder = sortOrder;
  platform::ui::CanvasScaler* scaler = object->AddComponent<platform::ui::CanvasScaler>();
  // With only the width matched, a 1080×2400 screen scales by 2 and shows 540×1200 units: the
  // width stays at the reference and the extra 240 units appear as height.
  scaler->m_ReferenceResolution = reference;
  // Portrait phones differ mostly in height: keep the widths and show more or less height.
  scaler->m_MatchWidthOrHeight = 0.0f;
  return object;
}

platform::SceneObject* ScreenLayout::CreatePanel(platform::SceneObject& parent, const std::string& name) {
  platform::SceneObject* object = parent.CreateChild(name);
  object->AddComponent<RectTransform>()->Stretch();
  object->AddComponent<platform::ui::CanvasGroup>();
  return object;
}

platform::ui::Label* ScreenLayout::AddTitle(platform::SceneObject& parent, const std::string& text,
                                            float fromTop) {
  platform::SceneObject* object = parent.CreateChild("Title");
  RectTransform* rect = object->AddComponent<RectTransform>();
  // Anchored to the middle of the top edge, with y growing upwards, hence the minus sign: the
  // default 120 becomes -120. The width of 480 leaves 60 of the 540 reference units free.
  rect->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -fromTop}, {480.0f, 80.0f});
  platform::ui::Label* label = object->AddComponent<platform::ui::Label>();
  label->m_Text = text;
  label->m_Bold = true;
  label->m_AutoSize = true;
  label->m_MinSize = 20.0f;
  label->m_MaxSize = 56.0f;
  // Without wrapping, a long title shrinks from 56 towards 20 instead of taking a second line.
  label->m_Wrap = false;
  label->m_RaycastTarget = false;
  return label;
}

platform::SceneObject* ScreenLayout::AddBox(platform::SceneObject& parent, const std::string& name,
                                            glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                            platform::Color color) {
  platform::SceneObject* object = parent.CreateChild(name);
  // Both anchors share one point, so the box keeps its size when the parent grows, unlike the
  // stretched panel and backdrop.
  object->AddComponent<RectTransform>()->Place(anchor, anchor, position, size);
  platform::ui::Image* box = object->AddComponent<platform::ui::Image>();
  box->m_Sprite = "rounded-box";
  // Slicing stretches the middle of the sprite and leaves its corners undistorted, so one picture
  // serves boxes of different sizes.
  box->m_Type = platform::ui::Image::Type::SLICED;
  box->m_Color = color;
  return object;
}

platform::ui::Label* ScreenLayout::AddCaption(platform::SceneObject& parent, const std::string& text,
                                              float fontSize, bool bold, glm::vec2 inset) {
  platform::SceneObject* caption = parent.CreateChild("Label");
  // The inset applies on both opposite sides: a 240×64 button with an inset of 12 and 6 leaves its
  // caption 216×52.
  caption->AddComponent<RectTransform>()->Stretch(inset, inset);
  platform::ui::Label* label = caption->AddComponent<platform::ui::Label>();
  label->m_Text = text;
  label->m_FontSize = fontSize;
  label->m_Bold = bold;
  // The caption lies over its parent, so it must let touches through to the box that carries the
  // Button in AddButton.
  label->m_RaycastTarget = false;
  return label;
}

platform::ui::Button* ScreenLayout::AddButton(platform::SceneObject& parent, const std::string& name,
                                              const std::string& text, float fromBottom) {
  platform::SceneObject* object =
      AddBox(parent, name, {0.5f, 0.0f}, {0.0f, fromBottom}, {240.0f, 64.0f}, c_ButtonColor);
  AddCaption(*object, text, 30.0f, true, {12.0f, 6.0f});
  // The Button sits on the same object as the box image, so the whole visible box is the touch
  // area, not just the caption.
  return object->AddComponent<platform::ui::Button>();
}

void ScreenLayout::AddBackdrop(platform::SceneObject& parent, platform::Color color) {
  // Call this before adding other content to the parent: children created earlier would be covered
  // by the backdrop.
  platform::SceneObject* object = parent.CreateChild("Backdrop");
  object->AddComponent<RectTransform>()->Stretch();
  platform::ui::Image* image = object->AddComponent<platform::ui::Image>();
  image->m_Color = color;
}
