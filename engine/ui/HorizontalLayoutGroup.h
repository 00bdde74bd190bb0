#pragma once
// Places the children side by side (horizontal) or one below the other
// (vertical) with `spacing` between them, inside the padding. With
// childControlWidth/Height the group sets the children's sizes along that
// axis (sharing the room equally when forced to expand, filling it across);
// otherwise children keep their sizes and, when forced to expand, spread
// over the room. The block is aligned by childAlignment.
#include "engine/ui/LayoutGroup.h"

namespace tiptoe {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  void SetLayout(const UIRect& ownRect) override;

 protected:
  virtual int MainAxis() const = 0;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  TIPTOE_COMPONENT(HorizontalLayoutGroup)
 protected:
  int MainAxis() const override { return 0; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  TIPTOE_COMPONENT(VerticalLayoutGroup)
 protected:
  int MainAxis() const override { return 1; }
};

}  // namespace tiptoe
