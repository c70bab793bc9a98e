/// @file Small builders for the game's screen trees: canvases, full-screen panels, titles,
/// boxes, captions and buttons.
#pragma once

#include "platform/math/Color.h"

#include <glm/vec2.hpp>

#include <string>

namespace platform {
class SceneObject;
namespace ui {
class Button;
class Label;
class CanvasGroup;
}  // namespace ui
}  // namespace platform

/// The game's screens are laid out for a 540×960 portrait phone and scaled to the real screen.
struct ScreenLayout {
  static constexpr glm::vec2 c_ReferenceResolution{540.0f, 960.0f};
  /// The warm accent of the game's main actions.
  static constexpr platform::Color c_ButtonColor{1.0f, 0.55f, 0.24f, 1.0f};

  /// A root canvas (drawn above canvases of lower `sortOrder`) scaled from `reference`, the
  /// screens' reference size unless told otherwise.
  static platform::SceneObject* CreateCanvas(const std::string& name, int sortOrder,
                                             glm::vec2 reference = c_ReferenceResolution);
  /// A child covering its parent, with a canvas group to fade it.
  static platform::SceneObject* CreatePanel(platform::SceneObject& parent, const std::string& name);
  /// Canvas units between a title and the top edge of its screen, unless told otherwise.
  static constexpr float c_TitleFromTop = 120.0f;
  /// A line of bold text across the top of `parent`, `fromTop` canvas units below its top edge.
  static platform::ui::Label* AddTitle(platform::SceneObject& parent, const std::string& text,
                                       float fromTop = c_TitleFromTop);
  /// A rounded box named `name` of `size`, placed at `position` from `anchor` of `parent` (both
  /// anchors at `anchor`), tinted `color`.
  static platform::SceneObject* AddBox(platform::SceneObject& parent, const std::string& name,
                                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                       platform::Color color);
  /// A label filling `parent`, `inset` canvas units in from its sides (x) and its top and bottom
  /// (y), that lets pointers through.
  static platform::ui::Label* AddCaption(platform::SceneObject& parent, const std::string& text,
                                         float fontSize, bool bold, glm::vec2 inset);
  /// A rounded button named `name` with a bold caption, centred `fromBottom` canvas units above
  /// the bottom edge of `parent`, where thumbs reach.
  static platform::ui::Button* AddButton(platform::SceneObject& parent, const std::string& name,
                                         const std::string& text, float fromBottom = 120.0f);
  /// A plain coloured rectangle covering `parent`, drawn below its later children.
  static void AddBackdrop(platform::SceneObject& parent, platform::Color color);
};
