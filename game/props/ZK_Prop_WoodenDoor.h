#pragma once
// The wooden door of a floor, moved only by the bodies that push it.
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

/// A free physical door: all its behaviour is physics.
class ZK_Prop_WoodenDoor : public ZK_PropBase {
  TIPTOE_COMPONENT(ZK_Prop_WoodenDoor)
};

}  // namespace tiptoe
