#pragma once
// A plain stop of a guard's route: the guard walks on at once.
#include "game/guards/MC_RoadPointBase.h"

namespace tiptoe {

class MC_RoadPoint_Normal : public MC_RoadPointBase {
  TIPTOE_COMPONENT(MC_RoadPoint_Normal)
};

}  // namespace tiptoe
