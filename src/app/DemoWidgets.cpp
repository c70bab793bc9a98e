/*
 * Two builders for plain UI pieces: a sliced, coloured box and a text label that fills its parent.
 * Each makes a child object under the given parent and returns a reference to what it made, so the
 * caller can go on adding components or settings.
 */
#include "DemoWidgets.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/Label.h"

namespace app {

platform::SceneObject& AddBox(platform::SceneObject& parent, const char* name, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size, platform::Color color) {
  platform::SceneObject& object = *parent.CreateChild(name);
  object.AddComponent<platform::ui::RectTransform>()->Place(anchor, anchor, position, size);
  platform::ui::Image* image = object.AddComponent<platform::ui::Image>();
  image->m_Sprite = "rounded-box";
  image->m_Type = platform::ui::Image::Type::SLICED;
  image->m_Color = color;
  return object;
}

platform::ui::Label& AddLabel(platform::SceneObject& parent, const char* text, float size,
                              bool bold) {
  platform::SceneObject& object = *parent.CreateChild("Label");
  // Insets 16 from each side and 8 from top and bottom: in a 380 by 96 box the text gets 348 by
  // 80.
  object.AddComponent<platform::ui::RectTransform>()->Stretch({16.0f, 8.0f}, {16.0f, 8.0f});
  platform::ui::Label& label = *object.AddComponent<platform::ui::Label>();
  label.m_Text = text;
  label.m_FontSize = size;
  label.m_Bold = bold;
  // The label lies over its box, so it is kept from taking the pointer hits meant for a control on
  // that box.
  label.m_RaycastTarget = false;
  return label;
}

}  // namespace app
