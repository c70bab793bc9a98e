/// @file The walk over every visible UI element in painting order, shared by drawing and
/// hit-testing.
#pragma once

#include "platform/ui/layout/Affine2.h"
#include "platform/ui/layout/UIRect.h"

#include <vector>

namespace platform {
class SceneObject;
}

namespace platform::ui {

class Canvas;
class RectTransform;

/// One element as met by the walk, with everything inherited from its parents.
struct UINode {
  platform::SceneObject* object = nullptr;
  RectTransform* rect = nullptr;
  /// Canvas units → screen pixels (y up), for hit-testing.
  Affine2 hitMap;
  /// The same with the parents' and its own feedback scale, for drawing.
  Affine2 drawMap;
  /// Product of every canvas group's alpha on the way down.
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// Screen pixels (y up) outside which it is neither drawn nor touched, when `clipped`.
  bool clipped = false;
  UIRect hitClip;
  UIRect drawClip;
  /// Position of its root canvas in painting order.
  int canvasIndex = 0;
};

/// Every active element of every root canvas, canvases in painting order, parents before
/// children, siblings in order: what is later is drawn over what is earlier. A subtree whose
/// object has no RectTransform is not part of the UI and is skipped.
std::vector<UINode> WalkCanvases();
/// The same for one canvas.
void WalkCanvas(Canvas& canvas, int canvasIndex, std::vector<UINode>& out);

/// The screen-space bounding box of a canvas-space rectangle under a map.
UIRect MapBounds(const Affine2& map, const UIRect& rect);

}  // namespace platform::ui
