#pragma once
// An inverted mask: the children show, and take pointer input, only outside
// the mask's rectangle.
#include "engine/ui/Mask.h"

namespace tiptoe {

class RevertMask : public Mask {
  TIPTOE_COMPONENT(RevertMask)

 public:
  RevertMask() { inverted = true; }
};

}  // namespace tiptoe
