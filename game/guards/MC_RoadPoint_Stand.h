#pragma once
// A stop where a guard stays standing: the route goes no further.
#include "game/guards/MC_RoadPointBase.h"

namespace tiptoe {

class MC_RoadPoint_Stand : public MC_RoadPointBase {
  TIPTOE_COMPONENT(MC_RoadPoint_Stand)
 public:
  MC_RoadPoint_Stand() { _pointType = RoadPointType::stand; }
};

}  // namespace tiptoe
