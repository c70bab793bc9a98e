/// @file ContentSizeFitter: sizes an element to what its content asks for.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/FieldTraits.h"
#include "platform/ui/layout/LayoutControllers.h"

#include <utility>

namespace platform::ui {

/// Sets its own rectangle's width and/or height (whatever its anchors) to the element's min or
/// preferred size: a scroll view's content with a layout group grows with its items, a label
/// with its text. Runs before the object's own layout group in the layout pass.
class ContentSizeFitter : public platform::Component, public ILayoutSelfController {
 public:
  enum class FitMode { UNCONSTRAINED, MIN_SIZE, PREFERRED_SIZE };

  FitMode m_HorizontalFit = FitMode::UNCONSTRAINED;
  FitMode m_VerticalFit = FitMode::UNCONSTRAINED;

  void ApplySelfLayout() override;
  void DescribeFields(platform::FieldList& fields) override;
};

}  // namespace platform::ui

template <>
struct platform::EnumNames<platform::ui::ContentSizeFitter::FitMode> {
  using E = platform::ui::ContentSizeFitter::FitMode;
  static constexpr std::pair<E, const char*> c_Values[] = {{E::UNCONSTRAINED, "UNCONSTRAINED"},
                                                           {E::MIN_SIZE, "MIN_SIZE"},
                                                           {E::PREFERRED_SIZE, "PREFERRED_SIZE"}};
};
