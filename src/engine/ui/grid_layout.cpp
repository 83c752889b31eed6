/*
 * Places children in cells of equal size and reports the size such a block needs. Both go through
 * Grid, which turns a child count into columns and rows, so they agree while the rectangle's width
 * stays the same. The setters call Changed even when the value is the one already held.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void GridLayout::SetCellSize(glm::vec2 size) {
  cellSize_ = size;
  Changed();
}

void GridLayout::SetSpacing(glm::vec2 spacing) {
  spacing_ = spacing;
  Changed();
}

void GridLayout::SetStartAxis(GridAxis axis) {
  startAxis_ = axis;
  Changed();
}

void GridLayout::SetConstraint(GridConstraint constraint, int count) {
  constraint_ = constraint;
  constraintCount_ = std::max(1, count);
  Changed();
}

glm::ivec2 GridLayout::Grid(int count) const {
  // An empty group counts as one child, so its preferred size still has room for a cell.
  count = std::max(count, 1);
  auto divideUp = [](int a, int b) { return (a + b - 1) / b; };
  const int fixed = std::max(1, constraintCount_);
  if (constraint_ == GridConstraint::FixedColumnCount) return {fixed, divideUp(count, fixed)};
  if (constraint_ == GridConstraint::FixedRowCount) return {divideUp(count, fixed), fixed};
  float width = Rect().LocalRect().size.x - PaddingSize().x;
  // The last column has no gap after it, hence the added spacing: width 320 with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3 columns. The 1e-3 keeps rounding errors from losing a column
  // that just fits.
  int columns = static_cast<int>(std::floor((width + spacing_.x + 1e-3f) / (cellSize_.x + spacing_.x)));
  columns = std::clamp(columns, 1, count);
  return {columns, divideUp(count, columns)};
}

glm::vec2 GridLayout::PreferredSize() const {
  glm::ivec2 grid = Grid(static_cast<int>(LayoutChildren().size()));
  glm::vec2 cells = glm::vec2(grid) * cellSize_ + glm::max(glm::vec2(grid) - 1.0f, 0.0f) * spacing_;
  return cells + PaddingSize();
}

void GridLayout::ApplyLayout() {
  auto children = LayoutChildren();
  if (children.empty()) return;
  glm::ivec2 grid = Grid(static_cast<int>(children.size()));
  glm::vec2 block = glm::vec2(grid) * cellSize_ + (glm::vec2(grid) - 1.0f) * spacing_;
  glm::vec2 inner = Rect().LocalRect().size - PaddingSize();
  // Only spare room is shared out by the alignment; a block larger than the inside starts at the
  // padding and runs over the far side.
  glm::vec2 start = PaddingStart() + glm::max(inner - block, 0.0f) * AlignmentFraction();
  for (std::size_t i = 0; i < children.size(); ++i) {
    int index = static_cast<int>(i);
    // With 3 columns, child 4 of a horizontal fill lands in column 1, row 1; with 2 rows, a
    // vertical fill puts it in column 2, row 0.
    glm::ivec2 cell = startAxis_ == GridAxis::Horizontal ? glm::ivec2(index % grid.x, index / grid.x)
                                                         : glm::ivec2(index / grid.y, index % grid.y);
    Place(*children[i], start + glm::vec2(cell) * (cellSize_ + spacing_), cellSize_);
  }
}

}  // namespace engine::ui
