#pragma once
// A stop where a guard waits `_waitTime` seconds before walking on.
#include "game/guards/MC_RoadPointBase.h"

namespace tiptoe {

class MC_RoadPoint_WaitTime : public MC_RoadPointBase {
  TIPTOE_COMPONENT(MC_RoadPoint_WaitTime)
 public:
  MC_RoadPoint_WaitTime() { _pointType = RoadPointType::waitTime; }
  float _waitTime = 3;
};

}  // namespace tiptoe
