/*
 * Registers the timed road point with its kind and its wait in seconds.
 */
#include "game/guards/MC_RoadPoint_WaitTime.h"

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_RoadPoint_WaitTime, [](auto& t) {
  tiptoe::MC_RoadPointBase::DescribeFields(t);
  t.Field("_waitTime", &tiptoe::MC_RoadPoint_WaitTime::_waitTime);
})
