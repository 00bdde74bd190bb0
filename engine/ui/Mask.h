#pragma once
// Cuts the drawing and the pointer input of the object's children to its
// rectangle (the screen-aligned bounds of it). Inverted, it does the reverse:
// the children show (and take input) only outside the rectangle. The mask's
// own graphic is drawn unless `showMaskGraphic` is off; it still takes input.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class Mask : public Component {
  TIPTOE_COMPONENT(Mask)

 public:
  bool showMaskGraphic = true;
  bool inverted = false;
};

}  // namespace tiptoe
