/// @file Small UI pieces the demo scenes share: a tinted rounded box and a label filling it.
#pragma once

#include "platform/math/Color.h"

#include <glm/vec2.hpp>

namespace platform {
class SceneObject;
namespace ui {
class Label;
}
}  // namespace platform

namespace app {

/// A rounded box of `size` placed at `position` from `anchor` of `parent` (both anchors at
/// `anchor`), tinted `color`.
platform::SceneObject& AddBox(platform::SceneObject& parent, const char* name, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size, platform::Color color);

/// A label filling `parent` (16 by 8 units in from its edges) that lets pointers through.
platform::ui::Label& AddLabel(platform::SceneObject& parent, const char* text, float size,
                              bool bold);

}  // namespace app
