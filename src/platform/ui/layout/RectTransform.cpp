/// @file Anchored rectangle layout and the maps between canvas units and the screen.
#include "platform/ui/layout/RectTransform.h"

#include "platform/math/Mathf.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Transform.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/UIScreen.h"

namespace platform::ui {

// Resolves anchors, pivot, position and size delta into a rectangle in canvas units and maps it to
// and from the screen. Setters only write fields. Reading canvasRect or layoutVersion runs
// Refresh, which first brings the parent up to date and then compares its id, version and the own
// fields with m_Cache, so changes higher up are found on demand. Scale and rotation stay out of
// the rectangles and enter only through LocalMap and CanvasToScreen.
void RectTransform::SetOffsetMin(glm::vec2 offset) {
  const glm::vec2 change = offset - offsetMin();
  m_SizeDelta -= change;
  // The opposite edge must stay put: moving the low edge by 10 with a pivot of 0.5 shrinks the
  // size by 10 and moves the pivot by 5.
  m_AnchoredPosition += change * (glm::vec2(1.0f) - m_Pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
  const glm::vec2 change = offset - offsetMax();
  m_SizeDelta += change;
  // Here the low edge stays: growing by 10 with a pivot of 0.25 moves the pivot by 2.5.
  m_AnchoredPosition += change * m_Pivot;
}

void RectTransform::Stretch(glm::vec2 insetMin, glm::vec2 insetMax) {
  m_AnchorMin = glm::vec2(0.0f);
  m_AnchorMax = glm::vec2(1.0f);
  // The anchors span the whole parent, so the delta is just the lost room: insets of 10 and 20
  // give -30, and with a pivot of 0.5 the position becomes 10 - 15 = -5.
  m_SizeDelta = -(insetMin + insetMax);
  m_AnchoredPosition = insetMin + m_SizeDelta * m_Pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::HORIZONTAL ? 0 : 1;
  UIRect parent;
  std::uint64_t id = 0;
  std::uint32_t version = 0;
  ParentArea(parent, id, version);
  // Anchors already contribute their share of the parent: for a parent of 400 with anchors at 0.25
  // and 0.75, a size of 100 needs a delta of -100. The delta is fixed, so with anchors apart the
  // size changes again when the parent's does.
  m_SizeDelta[i] = size - parent.size[i] * (m_AnchorMax[i] - m_AnchorMin[i]);
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 anchoredPosition,
                          glm::vec2 size) {
  m_AnchorMin = m_AnchorMax = anchor;
  m_Pivot = pivot;
  m_AnchoredPosition = anchoredPosition;
  m_SizeDelta = size;
}

RectTransform* RectTransform::parentRect() const {
  const SceneObject* parent = gameObject().GetParent();
  const std::uint64_t id = parent != nullptr ? parent->Id() : 0;
  // The lookup is repeated when the parent object changes, and also while no RectTransform is
  // held, so one added to the parent later is still found. Id 0 stands for no parent.
  if (id != m_ParentObjectId || (id != 0 && !m_ParentRect)) {
    m_ParentObjectId = id;
    m_ParentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
  }
  return m_ParentRect.Get();
}

Canvas* RectTransform::canvas() const {
  const RectTransform* top = this;
  while (RectTransform* parent = top->parentRect()) top = parent;
  // The climb ends at the first parent object without a RectTransform, so a Canvas beyond such a
  // gap is not found.
  return top->GetComponent<Canvas>();
}

void RectTransform::ParentArea(UIRect& area, std::uint64_t& id, std::uint32_t& version) const {
  if (const RectTransform* parent = parentRect()) {
    area = parent->canvasRect();
    id = parent->Id();
    version = parent->layoutVersion();
    return;
  }
  area = {};
  id = 0;
  version = 0;
}

std::uint32_t RectTransform::layoutVersion() const {
  Refresh();
  return m_Version;
}

const UIRect& RectTransform::canvasRect() const {
  Refresh();
  return m_Cache.rect;
}

void RectTransform::Refresh() const {
  // The root canvas's object covers the canvas, whatever its own fields say.
  if (parentRect() == nullptr) {
    if (const Canvas* root = GetComponent<Canvas>()) {
      const std::uint32_t version = root->sizeVersion();
      // The canvas's Id and size version take the parent's place in the cache key, since the
      // screen plays the parent's part here.
      if (!m_Cache.valid || m_Cache.parentId != root->Id() || m_Cache.parentVersion != version) {
        const UIRect full{glm::vec2(0.0f), root->size()};
        const bool changed = !m_Cache.valid || !(full == m_Cache.rect);
        m_Cache = {};
        m_Cache.valid = true;
        m_Cache.parentId = root->Id();
        m_Cache.parentVersion = version;
        m_Cache.rect = full;
        if (changed) ++m_Version;
      }
      return;
    }
  }
  UIRect parent;
  std::uint64_t parentId = 0;
  std::uint32_t parentVersion = 0;
  ParentArea(parent, parentId, parentVersion);
  const Cache& c = m_Cache;
  // The fields are public and can be written directly, so each one is compared instead of relying
  // on setters to mark a change.
  if (c.valid && c.parentId == parentId && c.parentVersion == parentVersion &&
      c.anchorMin == m_AnchorMin && c.anchorMax == m_AnchorMax && c.pivot == m_Pivot &&
      c.anchoredPosition == m_AnchoredPosition && c.sizeDelta == m_SizeDelta) {
    return;
  }
  // Anchors are fractions of the parent: a parent at 100 with size 400 and an anchor of 0.5 gives
  // 300, to which the offset is added.
  const glm::vec2 lowAnchor = parent.position + parent.size * m_AnchorMin;
  const glm::vec2 highAnchor = parent.position + parent.size * m_AnchorMax;
  const UIRect rect = UIRect::FromMinMax(lowAnchor + offsetMin(), highAnchor + offsetMax());
  // This has to come before the assignment, because c refers to m_Cache itself. The version rises
  // only when the rectangle differs, which spares children a recalculation if new fields give the
  // same result.
  const bool changed = !c.valid || !(rect == c.rect);
  m_Cache = Cache{true,        m_AnchorMin, m_AnchorMax,   m_Pivot, m_AnchoredPosition,
                  m_SizeDelta, parentId,    parentVersion, rect};
  if (changed) ++m_Version;
}

UIRect RectTransform::rect() const {
  const UIRect& area = canvasRect();
  // Measured from the pivot: a width of 100 with a pivot of 0.25 runs from -25 to 75.
  return {-area.size * m_Pivot, area.size};
}

glm::vec2 RectTransform::pivotPosition() const {
  const UIRect& area = canvasRect();
  return area.position + area.size * m_Pivot;
}

Affine2 RectTransform::LocalMap() const {
  if (parentRect() == nullptr) return {};  // the root canvas is driven by the screen
  const Transform& pose = transform();
  const glm::vec3 scale = pose.localScale();
  // The pivot is given in canvas units, not relative to the parent, so maps of different levels
  // can be multiplied directly.
  return Affine2::About(pivotPosition(), {scale.x, scale.y},
                        pose.localRotationZ() * Mathf::Deg2Rad);
}

Affine2 RectTransform::CanvasToScreen() const {
  Affine2 map = LocalMap();
  const RectTransform* top = this;
  for (const RectTransform* parent = parentRect(); parent != nullptr;
       parent = parent->parentRect()) {
    // The parent's map goes on the left so that the element's own scale and rotation apply first
    // and each ancestor then transforms the result.
    map = parent->LocalMap() * map;
    top = parent;
  }
  const Canvas* root = top->GetComponent<Canvas>();
  const float scale = root != nullptr ? root->scaleFactor() : 1.0f;
  // Pixels come last, as the pivots used by the other maps are in canvas units.
  return Affine2::Scale({scale, scale}) * map;
}

glm::vec2 RectTransform::ScreenToCanvas(ScreenPoint screen) const {
  // The vertical axis is flipped to match the canvas, where y grows upwards: on a screen 960 high,
  // y 100 becomes 860.
  const glm::vec2 pixels{screen.x, static_cast<float>(UIScreen::PixelSize().y) - screen.y};
  // Undoing scale and rotation gives a point that can be compared with canvasRect directly. If a
  // scale on the way up is zero, Inverse answers the identity and the flipped pixels come back
  // unchanged.
  return CanvasToScreen().Inverse().Apply(pixels);
}

void RectTransform::DescribeFields(FieldList& fields) {
  fields.Add("m_AnchorMin", m_AnchorMin);
  fields.Add("m_AnchorMax", m_AnchorMax);
  fields.Add("m_Pivot", m_Pivot);
  fields.Add("m_AnchoredPosition", m_AnchoredPosition);
  fields.Add("m_SizeDelta", m_SizeDelta);
}

}  // namespace platform::ui
