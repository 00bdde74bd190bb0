#pragma once
// The gold a coin is worth, set on the coin's own object by the floor.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

/// The gold a coin is worth.
class ZK_GoldObject : public Component {
  TIPTOE_COMPONENT(ZK_GoldObject)

 public:
  int _goldValue = 1;
};

}  // namespace tiptoe
