/*
 * Registers the plain road point with the kind field it inherits.
 */
#include "game/guards/MC_RoadPoint_Normal.h"

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_RoadPoint_Normal, [](auto& t) { tiptoe::MC_RoadPointBase::DescribeFields(t); })
