/*
 * Registers the coin's value component so a floor can set `_goldValue`.
 */
#include "game/props/ZK_GoldObject.h"

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_GoldObject, [](auto& t) { t.Field("_goldValue", &tiptoe::ZK_GoldObject::_goldValue); })
