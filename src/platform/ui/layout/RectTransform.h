/// @file RectTransform: an element's rectangle, laid out from its parent's by anchors, pivot and
/// offsets.
#pragma once

#include "platform/input/ScreenPoint.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/layout/Affine2.h"
#include "platform/ui/layout/UIRect.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace platform::ui {

class Canvas;

/// Lays an element out inside its parent's rectangle, next to the object's Transform (every UI
/// object has both). Units are canvas units, y up, origin at the canvas's bottom-left.
///
/// Anchors are fractions of the parent's rectangle (0, 0 bottom-left .. 1, 1 top-right). Equal
/// anchors pin the element to one point: then m_SizeDelta is its size and m_AnchoredPosition
/// where its pivot sits relative to that point. Apart anchors stretch it: m_SizeDelta is added
/// to the span between them. The object with the root Canvas always covers the whole canvas.
///
/// The Transform's local scale (x, y) and rotation about z act about the pivot, on the element
/// and its children, for drawing and hit-testing; its position is not used (anchors place UI).
/// The rectangle is computed when read and kept until an input changes (its fields, its parent's
/// rectangle, the screen), so reading it every frame is cheap.
class RectTransform : public platform::Component {
 public:
  enum class Axis { HORIZONTAL, VERTICAL };

  glm::vec2 m_AnchorMin{0.5f, 0.5f};
  glm::vec2 m_AnchorMax{0.5f, 0.5f};
  glm::vec2 m_Pivot{0.5f, 0.5f};
  glm::vec2 m_AnchoredPosition{0.0f, 0.0f};
  glm::vec2 m_SizeDelta{100.0f, 100.0f};

  /// Bottom-left corner relative to the lower anchor point; setting it keeps the other corner.
  glm::vec2 offsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
  void SetOffsetMin(glm::vec2 offset);
  /// Top-right corner relative to the upper anchor point; setting it keeps the other corner.
  glm::vec2 offsetMax() const {
    return m_AnchoredPosition + m_SizeDelta * (glm::vec2(1.0f) - m_Pivot);
  }
  void SetOffsetMax(glm::vec2 offset);
  /// Anchors 0..1 on both axes: the element covers its parent, less the given insets.
  void Stretch(glm::vec2 insetMin = glm::vec2(0.0f), glm::vec2 insetMax = glm::vec2(0.0f));
  /// Sets the size along one axis, whatever the anchors (the pivot stays where it is).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Pins the element to one anchor point with a size and a pivot position.
  void Place(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 anchoredPosition, glm::vec2 size);

  /// The rectangle in canvas units, before the scale and rotation of any Transform.
  const UIRect& canvasRect() const;
  glm::vec2 size() const { return canvasRect().size; }
  /// The rectangle relative to its pivot, as an element's own drawing sees it.
  UIRect rect() const;
  /// Where the pivot is, in canvas units.
  glm::vec2 pivotPosition() const;

  /// Extra scale about the pivot for drawing only (a pressed button shrinks): hit boxes keep
  /// their size, so a pointer at the edge cannot flicker in and out. Runtime state, not saved.
  float feedbackScale() const { return m_FeedbackScale; }
  void SetFeedbackScale(float scale) { m_FeedbackScale = scale; }

  /// The nearest RectTransform on a parent object, or nullptr.
  RectTransform* parentRect() const;
  /// The canvas this element lays out on (the root canvas above it), or nullptr.
  Canvas* canvas() const;

  /// From this element's canvas units to screen pixels (y up): the canvas scale and the scale
  /// and rotation of this Transform and every parent's, feedback scale excluded.
  Affine2 CanvasToScreen() const;
  /// A screen point (pixels, y down) in this element's canvas units.
  glm::vec2 ScreenToCanvas(ScreenPoint screen) const;
  /// The element's own scale and rotation about its pivot, in canvas units.
  Affine2 LocalMap() const;

  /// Changes whenever canvasRect() changes.
  std::uint32_t layoutVersion() const;

  void DescribeFields(platform::FieldList& fields) override;

 private:
  struct Cache {
    bool valid = false;
    glm::vec2 anchorMin{0.0f}, anchorMax{0.0f}, pivot{0.0f}, anchoredPosition{0.0f},
        sizeDelta{0.0f};
    std::uint64_t parentId = 0;
    std::uint32_t parentVersion = 0;
    UIRect rect;
  };

  /// The parent rectangle and its version (a root canvas's full area; nothing for strays).
  void ParentArea(UIRect& area, std::uint64_t& id, std::uint32_t& version) const;
  void Refresh() const;

  float m_FeedbackScale = 1.0f;
  mutable Cache m_Cache;
  mutable std::uint32_t m_Version = 1;
  mutable platform::Ref<RectTransform> m_ParentRect;
  mutable std::uint64_t m_ParentObjectId = 0;
};

}  // namespace platform::ui
