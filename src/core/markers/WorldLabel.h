/// @file WorldLabel: a line of text that stands at a point of the world.
#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/vec2.hpp>

#include <string>

namespace platform {
class SceneObject;
namespace ui {
class Label;
}
}  // namespace platform

/// The engine draws text only on canvases, so a world label is a screen label kept over its
/// object's position as the main camera sees it (after each frame's updates, so it follows the
/// camera's move of that frame). Its labels share one canvas drawn below every screen; the label
/// shows only while its object is active and goes with it.
class WorldLabel : public platform::Component {
 public:
  /// Below the screens' canvas (0), so menus and end screens cover world labels.
  static constexpr int c_SortOrder = -10;
  static constexpr const char* c_CanvasName = "WorldLabels";

  void DescribeFields(platform::FieldList& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void SetText(std::string text);
  const std::string& Text() const { return m_Text; }
  void SetColor(platform::Color color);
  /// Scale of the drawn text around its centre (punches).
  void SetScale(float scale);
  /// Opacity of the drawn text, times its colour's.
  void SetAlpha(float alpha);
  /// The label on its canvas; made on first use.
  platform::ui::Label* GetLabel();

  // --- Authored --------------------------------------------------------------------------------
  std::string m_Text;
  float m_FontSize = 26.0f;
  bool m_Bold = true;
  platform::Color m_Color = platform::Color::White();
  /// Canvas units from the projected point to the label's centre (x right, y up).
  glm::vec2 m_ScreenOffset{0.0f, 0.0f};
  /// Canvas units of the label's box.
  glm::vec2 m_Size{220.0f, 44.0f};

 private:
  static platform::SceneObject& Canvas();
  void Place();

  platform::Ref<platform::ui::Label> m_Label;
  float m_Alpha = 1.0f;
};
