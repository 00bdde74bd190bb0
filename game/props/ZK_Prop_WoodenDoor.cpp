/*
 * Registers the door with the base fields only, adding none.
 */
#include "game/props/ZK_Prop_WoodenDoor.h"

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_WoodenDoor, [](auto& t) { tiptoe::ZK_PropBase::DescribeFields(t); })
