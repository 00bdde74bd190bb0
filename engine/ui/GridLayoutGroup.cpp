/*
 * Registers the grid, horizontal and vertical groups and computes where their children go. Both
 * SetLayout methods take the active children from LayoutChildren, work out sizes and positions
 * inside the padding, and hand each child to PlaceChild as a top-left corner with y measured
 * downwards. The line layout serves both directions with one body by indexing vectors with the
 * main axis. The child list and the sizes live in scratch members of the group, so a layout must
 * finish with them before another starts on the same group.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <cmath>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFields.h"

namespace tiptoe {

namespace {
// The numbers must follow the order of TextAnchorAlign, row by row, because the layouts split them
// with a % 3 and a / 3.
const std::vector<std::pair<std::string, int>> kAlignments = {
    {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3}, {"MiddleCenter", 4},
    {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}};

template <class T>
void DescribeLayout(ComponentType<T>& t) {
  BaseField(t, "padding", &LayoutGroup::padding);
  BaseEnum(t, "childAlignment", &LayoutGroup::childAlignment, kAlignments);
}

template <class T>
void DescribeLine(ComponentType<T>& t) {
  using L = HorizontalOrVerticalLayoutGroup;
  DescribeLayout(t);
  BaseField(t, "spacing", &L::spacing);
  BaseField(t, "childControlWidth", &L::childControlWidth);
  BaseField(t, "childControlHeight", &L::childControlHeight);
  BaseField(t, "childForceExpandWidth", &L::childForceExpandWidth);
  BaseField(t, "childForceExpandHeight", &L::childForceExpandHeight);
}

// Offset of a block of `used` within `room` for an alignment fraction 0, 0.5 or 1.
float Align(float room, float used, float fraction) { return (room - used) * fraction; }
}  // namespace

TIPTOE_REGISTER_COMPONENT(GridLayoutGroup, [](auto& t) {
  DescribeLayout(t);
  t.Field("cellSize", &GridLayoutGroup::cellSize);
  t.Field("spacing", &GridLayoutGroup::spacing);
  t.Enum("startAxis", &GridLayoutGroup::startAxis, {{"Horizontal", 0}, {"Vertical", 1}});
  t.Enum("constraint", &GridLayoutGroup::constraint, {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
  t.Field("constraintCount", &GridLayoutGroup::constraintCount);
})
TIPTOE_REGISTER_COMPONENT(HorizontalLayoutGroup, [](auto& t) { DescribeLine(t); })
TIPTOE_REGISTER_COMPONENT(VerticalLayoutGroup, [](auto& t) { DescribeLine(t); })

void GridLayoutGroup::SetLayout(const UIRect& own) {
  const auto& children = LayoutChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  float innerW = own.width - padding.left - padding.right, innerH = own.height - padding.top - padding.bottom;
  int cols, rows;
  if (constraint == GridConstraint::FixedColumnCount) {
    // At least one column, since the next line divides by it. The division rounds up: 7 children
    // in 3 columns need (7 + 2) / 3 = 3 rows.
    cols = std::max(1, constraintCount);
    rows = (n + cols - 1) / cols;
  } else if (constraint == GridConstraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    cols = (n + rows - 1) / rows;
  } else {
    float step = cellSize.x + spacing.x;
    // n cells need only n - 1 gaps, so one spacing is added to the room before dividing: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small extra keeps an exact
    // fit from losing a column to float rounding.
    cols = step > 0 ? std::max(1, static_cast<int>(std::floor((innerW + spacing.x + 1e-3f) / step))) : 1;
    rows = (n + cols - 1) / cols;
    if (startAxis == GridAxis::Vertical) {
      float stepY = cellSize.y + spacing.y;
      rows = stepY > 0 ? std::max(1, static_cast<int>(std::floor((innerH + spacing.y + 1e-3f) / stepY))) : 1;
      cols = (n + rows - 1) / rows;
    }
  }
  // A single unfinished row counts only its children: 2 children in a grid of 5 columns make a
  // block 2 cells wide, so centring applies to what is there.
  int usedCols = std::min(cols, startAxis == GridAxis::Horizontal ? n : cols);
  int usedRows = std::min(rows, startAxis == GridAxis::Vertical ? n : rows);
  float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
  float blockH = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
  int a = static_cast<int>(childAlignment);
  // The remainder is the column of the alignment and the quotient its row, halved to a fraction:
  // LowerCenter is 7, giving 0.5 across and 1 down.
  float startX = padding.left + Align(innerW, blockW, (a % 3) * 0.5f);
  float startY = padding.top + Align(innerH, blockH, (a / 3) * 0.5f);
  for (int i = 0; i < n; ++i) {
    int col = startAxis == GridAxis::Horizontal ? i % cols : i / rows;
    int row = startAxis == GridAxis::Horizontal ? i / cols : i % rows;
    PlaceChild(*children[i], own, {startX + col * (cellSize.x + spacing.x), startY + row * (cellSize.y + spacing.y)},
               cellSize);
  }
}

void HorizontalOrVerticalLayoutGroup::SetLayout(const UIRect& own) {
  const auto& children = LayoutChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  // Axis 0 is x and 1 is y, matching the Vec2 index used below.
  const int main = MainAxis(), cross = 1 - main;
  Vec2 inner(own.width - padding.left - padding.right, own.height - padding.top - padding.bottom);
  bool controlMain = main == 0 ? childControlWidth : childControlHeight;
  bool controlCross = main == 0 ? childControlHeight : childControlWidth;
  bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
  bool expandCross = main == 0 ? childForceExpandHeight : childForceExpandWidth;
  std::vector<Vec2>& sizes = _sizes;
  sizes.clear();
  for (RectTransform* c : children) sizes.push_back(c->rect().size());
  // The equal part of the room left after the gaps: 320 with 3 children and spacing 10 gives 300 /
  // 3 = 100. It becomes the child's size when the group controls the main axis, and the slot's
  // size when it does not.
  float share = (inner[main] - spacing * (n - 1)) / n;
  float used = 0;
  for (int i = 0; i < n; ++i) {
    if (controlMain && expandMain) sizes[i][main] = share;
    if (controlCross) sizes[i][cross] = expandCross ? inner[cross] : sizes[i][cross];
    used += sizes[i][main];
  }
  used += spacing * (n - 1);
  // Expanding without control spreads the children over equal slots.
  bool slots = expandMain && !controlMain;
  int a = static_cast<int>(childAlignment);
  float fracMain = main == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
  float fracCross = main == 0 ? (a / 3) * 0.5f : (a % 3) * 0.5f;
  // Slots and their gaps already fill the room, so the row starts at 0 and alignment happens
  // inside each slot instead.
  float pen = slots ? 0 : Align(inner[main], used, fracMain);
  Vec2 origin(padding.left, padding.top);
  for (int i = 0; i < n; ++i) {
    Vec2 pos = origin;  // top-left corner, y measured downwards
    float slot = slots ? share : sizes[i][main];
    // A child of 60 centred in a slot of 100 moves 20 along. One larger than its slot gets a
    // negative offset and overhangs.
    pos[main] += pen + (slots ? Align(slot, sizes[i][main], fracMain) : 0);
    pos[cross] += Align(inner[cross], sizes[i][cross], fracCross);
    PlaceChild(*children[i], own, pos, sizes[i]);
    pen += slot + spacing;
  }
}

}  // namespace tiptoe
