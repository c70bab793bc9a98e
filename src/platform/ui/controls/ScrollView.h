/// @file ScrollView: content dragged inside a viewport, with inertia and springy ends.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/FieldTraits.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/PointerHandlers.h"

#include <glm/vec2.hpp>

#include <utility>

namespace platform::ui {

class RectTransform;

/// Moves m_Content (a child of the viewport, usually with a layout group and a content size
/// fitter; anchor and pivot a list at its top so it grows downwards) by its anchored position
/// when dragged, along the enabled axes. Released, it keeps
/// its speed, slowed by m_DecelerationRate (the fraction of speed left after one second);
/// ELASTIC lets it be pulled past its ends with growing resistance and springs it back within
/// about m_Elasticity seconds, CLAMPED stops it at the ends. Buttons in the content still click
/// when tapped; a press that travels becomes a scroll. Runs in real time. Clipping is the
/// viewport's RectMask (m_Viewport empty: this object is the viewport).
class ScrollView : public platform::Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { UNRESTRICTED, ELASTIC, CLAMPED };

  platform::Ref<RectTransform> m_Content;
  platform::Ref<RectTransform> m_Viewport;
  bool m_Horizontal = false;
  bool m_Vertical = true;
  MovementType m_MovementType = MovementType::ELASTIC;
  float m_Elasticity = 0.1f;
  bool m_Inertia = true;
  float m_DecelerationRate = 0.135f;
  /// Canvas units moved per notch of the mouse wheel.
  float m_ScrollSensitivity = 40.0f;

  /// Canvas units per second.
  glm::vec2 velocity() const { return m_Velocity; }
  void SetVelocity(glm::vec2 velocity) { m_Velocity = velocity; }
  void StopMovement() { m_Velocity = glm::vec2(0.0f); }
  bool isDragging() const { return m_Dragging; }

  /// 0 shows the content's bottom (left) end, 1 its top (right) end.
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }

  /// How far the content would have to move (canvas units) to be back within its ends after
  /// moving by `delta`; zero when UNRESTRICTED.
  glm::vec2 CalculateOffset(glm::vec2 delta) const;

  void LateUpdate() override;
  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;
  void DescribeFields(platform::FieldList& fields) override;

 private:
  RectTransform* Viewport() const;
  bool AxisEnabled(int axis) const { return axis == 0 ? m_Horizontal : m_Vertical; }
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);
  void SetContentPosition(glm::vec2 position);
  glm::vec2 PointerInViewport(const PointerEventData& event) const;

  glm::vec2 m_Velocity{0.0f};
  bool m_Dragging = false;
  glm::vec2 m_PointerStart{0.0f};
  glm::vec2 m_ContentStart{0.0f};
  glm::vec2 m_PreviousPosition{0.0f};
  bool m_HasPrevious = false;
};

}  // namespace platform::ui

template <>
struct platform::EnumNames<platform::ui::ScrollView::MovementType> {
  using E = platform::ui::ScrollView::MovementType;
  static constexpr std::pair<E, const char*> c_Values[] = {
      {E::UNRESTRICTED, "UNRESTRICTED"}, {E::ELASTIC, "ELASTIC"}, {E::CLAMPED, "CLAMPED"}};
};
