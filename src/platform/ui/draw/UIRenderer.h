/// @file Turns the UI trees into one draw list per frame, drawn over the world.
#pragma once

#include "platform/render/device/DrawList.h"
#include "platform/ui/draw/UIBatcher.h"
#include "platform/ui/draw/UIMesh.h"

#include <glm/vec2.hpp>

namespace platform::ui {

/// Walks the root canvases in painting order, asks each enabled Graphic for its triangles, maps
/// them to screen pixels, applies canvas-group alpha and mask clipping (as scissor rectangles),
/// skips what is invisible or clipped away, and batches the rest. Run the layout pass first.
class UIRenderer {
 public:
  /// Fills `out` for a screen of `screenPixels` (its viewProjection maps pixels, y up).
  void Build(DrawList& out, glm::ivec2 screenPixels);
  /// Drawings (graphic pieces) that went into the last list.
  std::size_t DrawingCount() const { return m_Batcher.Count(); }

 private:
  UIMesh m_Mesh;
  UIBatcher m_Batcher;
};

}  // namespace platform::ui
