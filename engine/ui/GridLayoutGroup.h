#pragma once
// Places the children in cells of `cellSize` with `spacing` between them,
// row by row (start axis Horizontal) or column by column (Vertical), from the
// upper left, in as many columns as fit (Flexible) or a fixed number of
// columns or rows; the block is aligned in the rectangle by childAlignment.
#include "engine/ui/LayoutGroup.h"

namespace tiptoe {

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };

class GridLayoutGroup : public LayoutGroup {
  TIPTOE_COMPONENT(GridLayoutGroup)

 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  GridAxis startAxis = GridAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void SetLayout(const UIRect& ownRect) override;
};

}  // namespace tiptoe
