#pragma once
// Base of the components that place their object's children (grid,
// horizontal and vertical groups). The UI system calls SetLayout while it
// walks the tree, with the object's own rectangle, before placing the
// children; code may call it directly to lay out at once. Inactive children
// are skipped.
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UIMatrix.h"

namespace tiptoe {

class RectTransform;

enum class TextAnchorAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchorAlign childAlignment = TextAnchorAlign::UpperLeft;

  /// Places the active children inside `ownRect` (the group's rectangle, canvas units).
  virtual void SetLayout(const UIRect& ownRect) = 0;
  /// Lays out with the object's current rectangle.
  void LayoutNow();

 protected:
  /// Active children that have a RectTransform, in order (valid until the next call).
  const std::vector<RectTransform*>& LayoutChildren() const;
  /// Places a child's rectangle at `pos` (top-left corner, own space of the
  /// group) with `size`, anchored at the group's top-left corner.
  static void PlaceChild(RectTransform& child, const UIRect& ownRect, Vec2 topLeft, Vec2 size);
  /// Scratch of the layouts, which run every frame: kept so they do not allocate.
  std::vector<Vec2> _sizes;

 private:
  mutable std::vector<RectTransform*> _children;
};

}  // namespace tiptoe

namespace tiptoe {
template <>
struct FieldReader<RectOffset> {
  /// [left, right, top, bottom] or {"left": .., ..}.
  static bool Read(const JsonValue& v, FieldContext& ctx, RectOffset& out, std::string& error) {
    static const char* const kNames[] = {"left", "right", "top", "bottom"};
    // Sides the content leaves out keep their value.
    Vec4 tmp(out.left, out.right, out.top, out.bottom);
    if (!detail::ReadFloats(v, &tmp.x, 4, kNames, error)) return false;
    (void)ctx;
    out = {tmp.x, tmp.y, tmp.z, tmp.w};
    return true;
  }
};
}  // namespace tiptoe
