/// @file Safe-area anchoring.
#include "platform/ui/layout/SafeArea.h"

#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/UIScreen.h"

namespace platform::ui {

// Turns the screen's pixel insets into anchor fractions of the parent's rectangle and writes them
// to the object's own RectTransform with zero offsets.
void SafeArea::Apply() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (rect == nullptr) return;
  const RectTransform* parent = rect->parentRect();
  const Canvas* canvas = rect->canvas();
  if (parent == nullptr || canvas == nullptr) return;

  // The safe area in canvas units, then as fractions of the parent's rectangle.
  const ScreenInsets insets = UIScreen::SafeInsets();
  const float scale = canvas->scaleFactor();
  // A bottom inset of 96 pixels at scale 2 is 48 canvas units; in a parent 480 units tall starting
  // at 0, anchorMin.y becomes 0.1.
  const glm::vec2 low = glm::vec2(insets.left, insets.bottom) / scale;
  const glm::vec2 high = canvas->size() - glm::vec2(insets.right, insets.top) / scale;
  const UIRect& area = parent->canvasRect();
  // Guards the divisions by area.size below; the anchors keep their last values.
  if (area.Empty()) return;
  const glm::vec2 anchorMin = (low - area.position) / area.size;
  // Insets larger than the parent collapse the element to zero size instead of crossing its
  // anchors.
  const glm::vec2 anchorMax = glm::max(anchorMin, (high - area.position) / area.size);
  if (rect->m_AnchorMin == anchorMin && rect->m_AnchorMax == anchorMax &&
      rect->m_SizeDelta == glm::vec2(0.0f) && rect->m_AnchoredPosition == glm::vec2(0.0f)) {
    return;
  }
  rect->m_AnchorMin = anchorMin;
  rect->m_AnchorMax = anchorMax;
  rect->m_SizeDelta = glm::vec2(0.0f);
  rect->m_AnchoredPosition = glm::vec2(0.0f);
}

}  // namespace platform::ui
