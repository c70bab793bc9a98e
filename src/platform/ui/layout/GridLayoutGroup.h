/// @file GridLayoutGroup: children in cells of one size, row by row or column by column.
#pragma once

#include "platform/scene/FieldTraits.h"
#include "platform/ui/layout/LayoutGroup.h"

#include <glm/vec2.hpp>

#include <utility>

namespace platform::ui {

/// Every child is sized to m_CellSize and placed in a grid from the top-left, filling rows first
/// (m_StartAxis HORIZONTAL) or columns first. The number of columns is fixed
/// (FIXED_COLUMN_COUNT), follows from a fixed row count (FIXED_ROW_COUNT), or is as many as fit
/// the width (FLEXIBLE). The grid as a whole sits in the group by m_ChildAlignment.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Axis { HORIZONTAL, VERTICAL };
  enum class Constraint { FLEXIBLE, FIXED_COLUMN_COUNT, FIXED_ROW_COUNT };

  glm::vec2 m_CellSize{100.0f, 100.0f};
  glm::vec2 m_Spacing{0.0f, 0.0f};
  Axis m_StartAxis = Axis::HORIZONTAL;
  Constraint m_Constraint = Constraint::FLEXIBLE;
  int m_ConstraintCount = 2;

  LayoutSizes CalculateSizes(int axis) override;
  void ApplyLayout() override;
  void DescribeFields(platform::FieldList& fields) override;

 private:
  /// Columns and rows the cells need with `count` children at the current size.
  glm::ivec2 GridCells(int count) const;
  int ConstraintCount() const { return m_ConstraintCount > 0 ? m_ConstraintCount : 1; }
};

}  // namespace platform::ui

template <>
struct platform::EnumNames<platform::ui::GridLayoutGroup::Axis> {
  using E = platform::ui::GridLayoutGroup::Axis;
  static constexpr std::pair<E, const char*> c_Values[] = {{E::HORIZONTAL, "HORIZONTAL"},
                                                           {E::VERTICAL, "VERTICAL"}};
};

template <>
struct platform::EnumNames<platform::ui::GridLayoutGroup::Constraint> {
  using E = platform::ui::GridLayoutGroup::Constraint;
  static constexpr std::pair<E, const char*> c_Values[] = {
      {E::FLEXIBLE, "FLEXIBLE"},
      {E::FIXED_COLUMN_COUNT, "FIXED_COLUMN_COUNT"},
      {E::FIXED_ROW_COUNT, "FIXED_ROW_COUNT"}};
};
