/*
 * Declares a layout group that derives its columns and rows from a constraint and its child count,
 * then gives the children equal cells. The settings are also described as named fields, and the
 * enum names at the end give their text forms.
 */
#pragma once

#include "engine/ui/layout_group.h"

namespace engine::ui {

enum class GridAxis { Horizontal, Vertical };
// Flexible takes as many columns as the width holds; the fixed kinds hold one side at the count
// and let the other grow with the children.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, filling rows (or columns) first.
class GridLayout final : public LayoutGroup {
 public:
  static constexpr std::string_view kTypeName = "GridLayout";
  static void Describe(TypeBuilder<GridLayout>& t) {
    t.Base<LayoutGroup>("LayoutGroup")
        .Field("cellSize", &GridLayout::cellSize_)
        .Field("spacing", &GridLayout::spacing_)
        .Field("startAxis", &GridLayout::startAxis_)
        .Field("constraint", &GridLayout::constraint_)
        .Field("constraintCount", &GridLayout::constraintCount_);
  }

  void SetCellSize(glm::vec2 size);
  void SetSpacing(glm::vec2 spacing);
  void SetStartAxis(GridAxis axis);
  void SetConstraint(GridConstraint constraint, int count);

  glm::vec2 PreferredSize() const override;
  void ApplyLayout() override;

 private:
  // Columns and rows for this many cells.
  glm::ivec2 Grid(int count) const;
  glm::vec2 cellSize_{100, 100};
  glm::vec2 spacing_{0, 0};
  GridAxis startAxis_ = GridAxis::Horizontal;
  GridConstraint constraint_ = GridConstraint::Flexible;
  // Not read while the constraint is Flexible.
  int constraintCount_ = 2;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::GridAxis> {
  static constexpr std::array<std::string_view, 2> names = {"Horizontal", "Vertical"};
};
template <>
struct engine::EnumNames<engine::ui::GridConstraint> {
  // The names stand in the order of the enumerators, so a new enumerator needs its name at the
  // matching place and a larger array size.
  static constexpr std::array<std::string_view, 3> names = {"Flexible", "FixedColumnCount", "FixedRowCount"};
};
