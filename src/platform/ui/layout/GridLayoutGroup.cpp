/// @file Grid arrangement.
#include "platform/ui/layout/GridLayoutGroup.h"

#include "platform/scene/FieldList.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
// Places children in equal cells and reports the room they need. GridCells picks columns and rows
// from the constraint or the current width, CalculateSizes turns them into min and preferred
// sizes, and ApplyLayout writes the positions. Because a flexible grid's rows follow from its
// width, the width has to be settled before its height is asked for.
int CeilDiv(int a, int b) {
  // Seven children in lines of three need (7 + 2) / 3 = 3 lines.
  return b > 0 ? (a + b - 1) / b : a;
}
}  // namespace

glm::ivec2 GridLayoutGroup::GridCells(int count) const {
  // At least one cell is assumed, which keeps the upper bound of the clamp below from dropping
  // under 1.
  count = std::max(count, 1);
  switch (m_Constraint) {
    case Constraint::FIXED_COLUMN_COUNT:
      return {ConstraintCount(), CeilDiv(count, ConstraintCount())};
    case Constraint::FIXED_ROW_COUNT:
      return {CeilDiv(count, ConstraintCount()), ConstraintCount()};
    case Constraint::FLEXIBLE:
      break;
  }
  const float width = SizeAlong(0) - PaddingAlong(0);
  const float step = m_CellSize.x + m_Spacing.x;
  // The last column has no gap after it, so one spacing is added before dividing: width 320, cells
  // of 100 and gaps of 10 give 330 / 110 = 3. The 0.001 keeps an exact fit from losing a column to
  // rounding. A step of zero or less puts all children in one row.
  const int fit =
      step > 0.0f ? static_cast<int>(std::floor((width + m_Spacing.x + 0.001f) / step)) : count;
  const int columns = std::clamp(fit, 1, count);
  return {columns, CeilDiv(count, columns)};
}

LayoutSizes GridLayoutGroup::CalculateSizes(int axis) {
  const int count = static_cast<int>(LayoutChildren().size());
  LayoutSizes sizes;
  if (count == 0) {
    sizes.min = sizes.preferred = PaddingAlong(axis);
    return sizes;
  }
  int cells = GridCells(count)[axis];
  // Five children prefer ceil(sqrt(5)) = 3 columns, while the min width is a single column, so a
  // parent may squeeze the grid and let it wrap.
  if (axis == 0 && m_Constraint == Constraint::FLEXIBLE) {
    // Left free, a grid prefers to be about square.
    cells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    sizes.min = PaddingAlong(0) + m_CellSize.x;
  }
  const float extent = static_cast<float>(cells) * m_CellSize[axis] +
                       static_cast<float>(cells - 1) * m_Spacing[axis];
  sizes.preferred = PaddingAlong(axis) + extent;
  if (!(axis == 0 && m_Constraint == Constraint::FLEXIBLE)) sizes.min = sizes.preferred;
  return sizes;
}

void GridLayoutGroup::ApplyLayout() {
  const std::vector<RectTransform*> children = LayoutChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const glm::ivec2 cells = GridCells(count);
  const bool rowsFirst = m_StartAxis == Axis::HORIZONTAL;
  // Filling rows first, a row holds `columns` cells; columns first, a column holds `rows`.
  const int perLine = rowsFirst ? cells.x : cells.y;
  // Only occupied cells count towards alignment: two children in a fixed four columns use 2x1
  // cells, so the pair is centred rather than four columns' worth of space.
  const glm::ivec2 used = rowsFirst ? glm::ivec2(std::min(cells.x, count), CeilDiv(count, perLine))
                                    : glm::ivec2(CeilDiv(count, perLine), std::min(cells.y, count));
  const glm::vec2 required = glm::vec2(used) * m_CellSize + glm::vec2(used - 1) * m_Spacing;
  const glm::vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    const int along = i % perLine;
    const int line = i / perLine;
    const glm::ivec2 cell = rowsFirst ? glm::ivec2(along, line) : glm::ivec2(line, along);
    // Rows advance downwards, since SetChildAlongAxis measures y from the top edge.
    const glm::vec2 position = start + glm::vec2(cell) * (m_CellSize + m_Spacing);
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0, position.x, m_CellSize.x);
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1, position.y, m_CellSize.y);
  }
}

void GridLayoutGroup::DescribeFields(FieldList& fields) {
  LayoutGroup::DescribeFields(fields);
  fields.Add("m_CellSize", m_CellSize);
  fields.Add("m_Spacing", m_Spacing);
  fields.Add("m_StartAxis", m_StartAxis);
  fields.Add("m_Constraint", m_Constraint);
  fields.Add("m_ConstraintCount", m_ConstraintCount);
}

}  // namespace platform::ui
