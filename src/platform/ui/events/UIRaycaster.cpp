/// @file UI hit-testing.
#include "platform/ui/events/UIRaycaster.h"

#include "platform/ui/draw/Graphic.h"
#include "platform/ui/layout/UIScreen.h"
#include "platform/ui/tree/CanvasWalk.h"

namespace platform::ui {

namespace {

// Answers both queries with one walk over the canvas nodes, taken backwards so that the last
// painted is tested first. The point is flipped to y up for the clip test, then taken through the
// inverse of the node's hitMap for the graphic's own test. Raycast stops at the first hit,
// RaycastAll goes on to the end.
void Collect(ScreenPoint screen, bool firstOnly, std::vector<RaycastResult>& out) {
  const glm::vec2 pixel{screen.x, static_cast<float>(UIScreen::PixelSize().y) - screen.y};
  const std::vector<UINode> nodes = WalkCanvases();
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    const UINode& node = *it;
    if (!node.blocksRaycasts) continue;
    if (node.clipped && !node.hitClip.Contains(pixel)) continue;
    bool invertible = false;
    const glm::vec2 local = node.hitMap.Inverse(&invertible).Apply(pixel);
    // A map without an inverse, such as a zero scale, gives no usable local point, so the node
    // cannot be hit.
    if (!invertible) continue;
    for (Graphic* graphic : node.object->GetComponents<Graphic>()) {
      if (!graphic->enabled() || !graphic->IsRaycastTarget() || !graphic->Raycast(local)) continue;
      out.push_back(RaycastResult{node.object, graphic, node.canvasIndex, local});
      if (firstOnly) return;
      // One object gives at most one hit, even when several of its graphics contain the point.
      break;
    }
  }
}

}  // namespace

std::vector<RaycastResult> UIRaycaster::RaycastAll(ScreenPoint screen) {
  std::vector<RaycastResult> hits;
  Collect(screen, false, hits);
  return hits;
}

RaycastResult UIRaycaster::Raycast(ScreenPoint screen) {
  std::vector<RaycastResult> hits;
  Collect(screen, true, hits);
  return hits.empty() ? RaycastResult{} : hits.front();
}

}  // namespace platform::ui
