/// @file Putting a laid-out text into the 2D draw path.
#pragma once

#include "platform/render/device/SpriteBatch.h"
#include "platform/render/text/Font.h"

#include <glm/vec2.hpp>

namespace platform {

/// Where and how a TextLayout is drawn. `state.texture` should be the font's atlas texture.
struct TextPlacement {
  /// Top-left corner of the layout in drawing units (y up).
  glm::vec2 topLeft{0.0f};
  float z = 0.0f;
  /// Drawing units per font pixel.
  float scale = 1.0f;
  uint32_t color = 0xFFFFFFFFu;
};

/// Adds every glyph quad of `layout` as one item (one draw call with its neighbours' state).
void AddText(SpriteBatch& batch, const SortKey& key, const DrawState& state,
             const TextLayout& layout, const TextPlacement& placement);

}  // namespace platform
