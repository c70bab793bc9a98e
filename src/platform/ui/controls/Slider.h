/// @file Slider: shows a value between a minimum and a maximum as a fill (and a handle).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/FieldTraits.h"
#include "platform/scene/Ref.h"
#include "platform/ui/layout/LayoutControllers.h"

#include <utility>

namespace platform::ui {

class RectTransform;

/// Display only (progress, stress, energy): the layout pass stretches m_FillRect's anchors from
/// the start edge to the value's place along m_Direction, and pins m_HandleRect there.
/// Values are clamped to [m_MinValue, m_MaxValue]; equal bounds show an empty fill.
class Slider : public platform::Component, public ILayoutController {
 public:
  enum class Direction { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

  float m_MinValue = 0.0f;
  float m_MaxValue = 1.0f;
  float m_Value = 0.0f;
  bool m_WholeNumbers = false;
  Direction m_Direction = Direction::LEFT_TO_RIGHT;
  platform::Ref<RectTransform> m_FillRect;
  platform::Ref<RectTransform> m_HandleRect;

  /// The value as shown: clamped, rounded when m_WholeNumbers.
  float value() const;
  void SetValue(float value) { m_Value = value; }
  /// 0 at the minimum, 1 at the maximum.
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  void ApplyLayout() override;
  void DescribeFields(platform::FieldList& fields) override;
};

}  // namespace platform::ui

template <>
struct platform::EnumNames<platform::ui::Slider::Direction> {
  using E = platform::ui::Slider::Direction;
  static constexpr std::pair<E, const char*> c_Values[] = {{E::LEFT_TO_RIGHT, "LEFT_TO_RIGHT"},
                                                           {E::RIGHT_TO_LEFT, "RIGHT_TO_LEFT"},
                                                           {E::BOTTOM_TO_TOP, "BOTTOM_TO_TOP"},
                                                           {E::TOP_TO_BOTTOM, "TOP_TO_BOTTOM"}};
};
