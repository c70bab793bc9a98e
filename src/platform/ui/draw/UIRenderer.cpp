/// @file UI draw list building.
#include "platform/ui/draw/UIRenderer.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/draw/Graphic.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/tree/CanvasWalk.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace platform::ui {

namespace {

/// Whole target pixels covering `clip` (y up), as a top-left-origin scissor.
Scissor ScissorFor(const UIRect& clip, glm::ivec2 screen) {
  // Rounds outwards so that partly covered pixels stay visible. On a screen 100 high, a clip from
  // y 10.2 to 20.5 gives bottom 10 and top 21, so the scissor starts at row 79 and is 11 high.
  const int left = static_cast<int>(std::floor(clip.min().x));
  const int right = static_cast<int>(std::ceil(clip.max().x));
  const int bottom = static_cast<int>(std::floor(clip.min().y));
  const int top = static_cast<int>(std::ceil(clip.max().y));
  Scissor scissor;
  scissor.enabled = true;
  scissor.rect = {left, screen.y - top, std::max(right - left, 0), std::max(top - bottom, 0)};
  return scissor;
}

UIRect BoundsOf(const std::vector<Vertex>& vertices) {
  // Needs at least one vertex, as front() on an empty vector is undefined; Build skips empty
  // pieces first.
  glm::vec2 low{vertices.front().position};
  glm::vec2 high = low;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, glm::vec2(vertex.position));
    high = glm::max(high, glm::vec2(vertex.position));
  }
  return UIRect::FromMinMax(low, high);
}

}  // namespace

// Each piece of each graphic becomes one drawing: copied, mapped to pixels with y up, tested
// against the visible area and queued. The batcher is cleared here and not at the end, so
// DrawingCount stays valid until the next call.
void UIRenderer::Build(DrawList& out, glm::ivec2 screenPixels) {
  m_Batcher.Clear();
  const UIRect screen{glm::vec2(0.0f), glm::vec2(screenPixels)};
  for (const UINode& node : WalkCanvases()) {
    if (node.alpha <= 0.0f) continue;
    // The cut to the screen serves only to skip hidden drawings; the scissor below uses the whole
    // drawClip.
    const UIRect visible = node.clipped ? node.drawClip.Intersect(screen) : screen;
    if (visible.Empty()) continue;
    const Canvas* canvas = node.rect->canvas();
    const UIDrawContext context{canvas != nullptr ? canvas->scaleFactor() : 1.0f};
    for (Graphic* graphic : node.object->GetComponents<Graphic>()) {
      if (!graphic->enabled()) continue;
      m_Mesh.Clear();
      // Has to follow Clear, which resets the alpha, and precede Populate, which packs it into the
      // vertices.
      m_Mesh.SetAlpha(node.alpha);
      graphic->Populate(m_Mesh, context);
      for (const UIMeshPiece& piece : m_Mesh.Pieces()) {
        if (piece.vertices.empty() || piece.indices.empty()) continue;
        std::vector<Vertex> vertices = piece.vertices;
        for (Vertex& vertex : vertices) {
          const glm::vec2 p = node.drawMap.Apply({vertex.position.x, vertex.position.y});
          vertex.position = {p.x, p.y, 0.0f};
        }
        // Measured after mapping, because both the visibility test and the batcher's overlap test
        // compare screen pixels.
        const UIRect bounds = BoundsOf(vertices);
        if (!bounds.Overlaps(visible)) continue;
        DrawState state;
        state.texture = piece.texture;
        if (node.clipped) state.scissor = ScissorFor(node.drawClip, screenPixels);
        m_Batcher.Add(state, bounds, std::move(vertices), piece.indices);
      }
    }
  }
  out.viewProjection = glm::ortho(0.0f, static_cast<float>(screenPixels.x), 0.0f,
                                  static_cast<float>(screenPixels.y), -1.0f, 1.0f);
  m_Batcher.Build(out);
}

}  // namespace platform::ui
