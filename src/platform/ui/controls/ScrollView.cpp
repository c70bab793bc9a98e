/// @file Scroll view dragging, inertia and elastic ends.
#include "platform/ui/controls/ScrollView.h"

#include "platform/math/Mathf.h"
#include "platform/scene/FieldList.h"
#include "platform/time/Time.h"
#include "platform/ui/layout/RectTransform.h"

#include <cmath>

namespace platform::ui {

namespace {

// Moves a content rect inside a viewport by drag, wheel and coasting. CalculateOffset is the
// shared core: it returns the shift that would bring the content back within its bounds, and the
// drag, wheel and LateUpdate code each decide how much of it to apply. While a drag lasts,
// LateUpdate measures m_Velocity from the content's movement; after release it spends that speed
// on coasting or feeds it to the spring. Positions are written through m_AnchoredPosition, while
// bounds are read from canvasRect().
constexpr float c_Slack = 0.001f;
/// Below this speed (canvas units per second) movement stops.
constexpr float c_RestSpeed = 1.0f;

/// How far the content follows a pull of `overStretch` past its end: less and less, never more
/// than the view's size.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // The result tends towards viewSize but does not reach it. A pull of 100 in a view of 400 gives
  // (1 - 1 / 1.1375) * 400, about 48; the sign of the pull is kept.
  return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
         Mathf::Sign(overStretch);
}

}  // namespace

RectTransform* ScrollView::Viewport() const {
  if (RectTransform* viewport = m_Viewport.Get()) return viewport;
  return GetComponent<RectTransform>();
}

// `delta` is a move not yet made, so callers can test a position before writing it. The result is
// zero when the content is within bounds, or when movement is unrestricted.
glm::vec2 ScrollView::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset{0.0f};
  const RectTransform* content = m_Content.Get();
  const RectTransform* viewport = Viewport();
  if (m_MovementType == MovementType::UNRESTRICTED || content == nullptr || viewport == nullptr) {
    return offset;
  }
  const UIRect view = viewport->canvasRect();
  const UIRect area = content->canvasRect();
  glm::vec2 low = area.min() + delta;
  glm::vec2 high = area.max() + delta;
  for (int axis = 0; axis < 2; ++axis) {
    if (!AxisEnabled(axis)) continue;
    // Content smaller than the view rests where its pivot says.
    const float extra = view.size[axis] - area.size[axis];
    if (extra > 0.0f) {
      // Pads the content's box to the view's size, sharing the gap by pivot. With a view 100 high,
      // content 60 high and pivot y 1, all 40 goes below, so the content rests at the top.
      low[axis] -= extra * content->m_Pivot[axis];
      high[axis] += extra * (1.0f - content->m_Pivot[axis]);
    }
    // toHigh is positive when the content stops short of the view's high edge, toLow negative when
    // it starts inside the low edge. For a view 0..100 and content 20..220 on x, toLow is -20 and
    // the content must move left by 20. Gaps within c_Slack count as aligned, so rounding does not
    // cause endless corrections.
    const float toHigh = view.max()[axis] - high[axis];
    const float toLow = view.min()[axis] - low[axis];
    if (axis == 0) {
      // Left edge first: a row of items starts at the left.
      if (toLow < -c_Slack) {
        offset.x = toLow;
      } else if (toHigh > c_Slack) {
        offset.x = toHigh;
      }
    } else {
      // Top edge first: a list starts at the top.
      if (toHigh > c_Slack) {
        offset.y = toHigh;
      } else if (toLow < -c_Slack) {
        offset.y = toLow;
      }
    }
  }
  return offset;
}

void ScrollView::SetContentPosition(glm::vec2 position) {
  RectTransform* content = m_Content.Get();
  if (content == nullptr) return;
  // A locked axis keeps its present coordinate whatever the caller worked out.
  if (!m_Horizontal) position.x = content->m_AnchoredPosition.x;
  if (!m_Vertical) position.y = content->m_AnchoredPosition.y;
  content->m_AnchoredPosition = position;
}

glm::vec2 ScrollView::PointerInViewport(const PointerEventData& event) const {
  const RectTransform* viewport = Viewport();
  return viewport != nullptr ? viewport->ScreenToCanvas(event.position) : glm::vec2(0.0f);
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) {
  StopMovement();
}

void ScrollView::OnBeginDrag(PointerEventData& event) {
  const RectTransform* content = m_Content.Get();
  if (content == nullptr) return;
  m_Dragging = true;
  // From where the press began, so the content stays under the finger past the threshold.
  PointerEventData pressed = event;
  pressed.position = event.pressPosition;
  m_PointerStart = PointerInViewport(pressed);
  m_ContentStart = content->m_AnchoredPosition;
}

void ScrollView::OnDrag(PointerEventData& event) {
  RectTransform* content = m_Content.Get();
  const RectTransform* viewport = Viewport();
  if (!m_Dragging || content == nullptr || viewport == nullptr) return;
  // Measured from the start of the drag rather than added up per event, so the rubber resistance
  // below does not compound and pulling back retraces the same path.
  glm::vec2 position = m_ContentStart + (PointerInViewport(event) - m_PointerStart);
  if (!m_Horizontal) position.x = content->m_AnchoredPosition.x;
  if (!m_Vertical) position.y = content->m_AnchoredPosition.y;
  // Locked axes were restored first, so they add no movement to this test.
  const glm::vec2 offset = CalculateOffset(position - content->m_AnchoredPosition);
  position += offset;
  if (m_MovementType == MovementType::ELASTIC) {
    const glm::vec2 view = viewport->canvasRect().size;
    for (int axis = 0; axis < 2; ++axis) {
      // Adding the offset put the content exactly at its bound; this lets it go past again by the
      // reduced amount. Clamped movement skips it and stops at the bound.
      if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], view[axis]);
    }
  }
  SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData&) {
  m_Dragging = false;
}

void ScrollView::OnScroll(PointerEventData& event) {
  RectTransform* content = m_Content.Get();
  if (content == nullptr) return;
  glm::vec2 wheel{event.scrollDelta.x, -event.scrollDelta.y};
  // A vertical-only view scrolls with either wheel axis.
  if (m_Vertical && !m_Horizontal && wheel.y == 0.0f) wheel = {0.0f, -wheel.x};
  glm::vec2 position = content->m_AnchoredPosition + wheel * m_ScrollSensitivity;
  // An elastic view may be wheeled past its end; LateUpdate then springs it back.
  if (m_MovementType == MovementType::CLAMPED) {
    position += CalculateOffset(position - content->m_AnchoredPosition);
  }
  StopMovement();
  SetContentPosition(position);
}

void ScrollView::LateUpdate() {
  RectTransform* content = m_Content.Get();
  if (content == nullptr) return;
  const float dt = Time::unscaledDeltaTime;
  // How far out of bounds the content is now, before this frame's movement.
  const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
  if (!m_Dragging && dt > 0.0f && (offset != glm::vec2(0.0f) || m_Velocity != glm::vec2(0.0f))) {
    glm::vec2 position = content->m_AnchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      if (!AxisEnabled(axis)) {
        m_Velocity[axis] = 0.0f;
      } else if (m_MovementType == MovementType::ELASTIC && offset[axis] != 0.0f) {
        // SmoothDamp updates the speed it is given, so the spring carries on from the release
        // speed. This branch comes before inertia: out of bounds, the spring takes over from
        // coasting.
        float speed = m_Velocity[axis];
        position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                           m_Elasticity, Mathf::Infinity, dt);
        m_Velocity[axis] = std::abs(speed) < c_RestSpeed ? 0.0f : speed;
      } else if (m_Inertia) {
        // Raising the rate to dt makes the decay independent of frame rate: a rate of 0.25 leaves
        // a quarter of the speed after one second, whether in one step or in two half-second steps
        // of 0.5 each.
        m_Velocity[axis] *= std::pow(Mathf::Clamp01(m_DecelerationRate), dt);
        if (std::abs(m_Velocity[axis]) < c_RestSpeed) m_Velocity[axis] = 0.0f;
        position[axis] += m_Velocity[axis] * dt;
      } else {
        m_Velocity[axis] = 0.0f;
      }
    }
    if (m_MovementType == MovementType::CLAMPED) {
      // Coasting may have overshot within this frame, so the new position is pulled back before it
      // is written, and speed into the bound is dropped.
      const glm::vec2 clamp = CalculateOffset(position - content->m_AnchoredPosition);
      position += clamp;
      for (int axis = 0; axis < 2; ++axis) {
        if (clamp[axis] != 0.0f) m_Velocity[axis] = 0.0f;
      }
    }
    SetContentPosition(position);
  }
  if (m_Dragging && m_Inertia && dt > 0.0f && m_HasPrevious) {
    const glm::vec2 moved = (content->m_AnchoredPosition - m_PreviousPosition) / dt;
    // Smooths the drag speed so one jerky frame does not decide the coast. At dt = 0.02 the weight
    // is 0.2, so a move of 500 units per second lifts a zero velocity to 100; from dt = 0.1 up,
    // the latest speed replaces the old one.
    m_Velocity = glm::mix(m_Velocity, moved, Mathf::Clamp01(dt * 10.0f));
  }
  // Recorded whether dragging or not, so the first frame of a drag is compared with the frame
  // before it and not with an old position.
  m_PreviousPosition = content->m_AnchoredPosition;
  m_HasPrevious = true;
}

float ScrollView::NormalizedPosition(int axis) const {
  const RectTransform* content = m_Content.Get();
  const RectTransform* viewport = Viewport();
  if (content == nullptr || viewport == nullptr) return 0.0f;
  const UIRect view = viewport->canvasRect();
  const UIRect area = content->canvasRect();
  const float hidden = area.size[axis] - view.size[axis];
  // With nothing hidden there is no range to divide by, so the answer is just which side the
  // content's low edge lies on.
  if (hidden <= 0.0f) return view.min()[axis] > area.min()[axis] ? 1.0f : 0.0f;
  // 0 means the low edges meet, 1 the high edges. Content 300 long in a view of 100 hides 200;
  // with its low edge 50 below the view's, this gives 0.25.
  return (view.min()[axis] - area.min()[axis]) / hidden;
}

void ScrollView::SetNormalizedPosition(int axis, float value) {
  RectTransform* content = m_Content.Get();
  const RectTransform* viewport = Viewport();
  if (content == nullptr || viewport == nullptr || !std::isfinite(value)) return;
  const UIRect view = viewport->canvasRect();
  const UIRect area = content->canvasRect();
  const float hidden = area.size[axis] - view.size[axis];
  // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's low edge 50 below
  // the view's. Content that fits has its low edge aligned with the view's for any value.
  const float wantedLow = view.min()[axis] - Mathf::Clamp01(value) * std::max(hidden, 0.0f);
  content->m_AnchoredPosition[axis] += wantedLow - area.min()[axis];
  StopMovement();
}

void ScrollView::DescribeFields(FieldList& fields) {
  fields.Add("m_Content", m_Content);
  fields.Add("m_Viewport", m_Viewport);
  fields.Add("m_Horizontal", m_Horizontal);
  fields.Add("m_Vertical", m_Vertical);
  fields.Add("m_MovementType", m_MovementType);
  fields.Add("m_Elasticity", m_Elasticity);
  fields.Add("m_Inertia", m_Inertia);
  fields.Add("m_DecelerationRate", m_DecelerationRate);
  fields.Add("m_ScrollSensitivity", m_ScrollSensitivity);
}

}  // namespace platform::ui
