/// @file Painting-order walk of the UI trees.
#include "platform/ui/tree/CanvasWalk.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/tree/CanvasGroup.h"
#include "platform/ui/tree/RectMask.h"

namespace platform::ui {

namespace {

// Flattens the UI trees into one list in painting order, each node carrying the maps, opacity,
// flags and clips inherited from above. Visit copies the parent's node, applies the object's own
// rectangle, groups and mask, appends the result and passes it to the children as their parent. An
// inactive object, or one without a RectTransform, ends its whole branch.
void Visit(SceneObject& object, const UINode& parent, bool isRoot, std::vector<UINode>& out) {
  if (!object.activeInHierarchy()) return;
  RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect == nullptr) return;

  UINode node = parent;
  node.object = &object;
  node.rect = rect;
  // The root keeps the canvas scale set by WalkCanvas as its map; its own local map is not
  // applied.
  if (!isRoot) {
    const Affine2 local = rect->LocalMap();
    node.hitMap = parent.hitMap * local;
    node.drawMap = parent.drawMap * local;
  }
  // Only the drawing map is scaled, about the pivot, so the area that catches touches keeps its
  // size. Children inherit the scale through drawMap.
  if (rect->feedbackScale() != 1.0f) {
    const float s = rect->feedbackScale();
    node.drawMap = node.drawMap * Affine2::About(rect->pivotPosition(), {s, s}, 0.0f);
  }
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    node.alpha *= group->m_Alpha;
    node.interactable = node.interactable && group->m_Interactable;
    node.blocksRaycasts = node.blocksRaycasts && group->m_BlocksRaycasts;
  }
  const RectMask* mask = object.GetComponent<RectMask>();
  if (mask != nullptr && mask->enabled()) {
    const UIRect hit = MapBounds(node.hitMap, rect->canvasRect());
    const UIRect draw = MapBounds(node.drawMap, rect->canvasRect());
    // The first mask on the way down sets the clip outright, because there is no earlier one to
    // intersect with.
    node.hitClip = node.clipped ? node.hitClip.Intersect(hit) : hit;
    node.drawClip = node.clipped ? node.drawClip.Intersect(draw) : draw;
    node.clipped = true;
  }
  out.push_back(node);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    Visit(object.GetChildAt(i), node, false, out);
  }
}

}  // namespace

UIRect MapBounds(const Affine2& map, const UIRect& rect) {
  // All four corners are mapped because a rotation can make any of them the extreme: a 4 by 2
  // rectangle turned by 90 degrees has a 2 by 4 box.
  const glm::vec2 corners[4] = {map.Apply(rect.min()), map.Apply({rect.max().x, rect.min().y}),
                                map.Apply(rect.max()), map.Apply({rect.min().x, rect.max().y})};
  glm::vec2 low = corners[0];
  glm::vec2 high = corners[0];
  for (const glm::vec2& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return UIRect::FromMinMax(low, high);
}

void WalkCanvas(Canvas& canvas, int canvasIndex, std::vector<UINode>& out) {
  UINode root;
  const float scale = canvas.scaleFactor();
  root.hitMap = root.drawMap = Affine2::Scale({scale, scale});
  root.canvasIndex = canvasIndex;
  Visit(canvas.gameObject(), root, true, out);
}

std::vector<UINode> WalkCanvases() {
  std::vector<UINode> nodes;
  int index = 0;
  for (Canvas* canvas : Canvas::RootCanvases()) WalkCanvas(*canvas, index++, nodes);
  return nodes;
}

}  // namespace platform::ui
