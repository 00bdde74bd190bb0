/*
 * Registers the standing road point, whose only field is the inherited kind.
 */
#include "game/guards/MC_RoadPoint_Stand.h"

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_RoadPoint_Stand, [](auto& t) {
  tiptoe::MC_RoadPointBase::DescribeFields(t);
})
