#pragma once
// Marks a floor's exit. Below it lie the exit trigger volumes on the layer
// "EndGame", named "Forward", "Right" or "Left" by the side from which the
// agent turns into the exit.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class ZK_EndGame : public Component {
  TIPTOE_COMPONENT(ZK_EndGame)
};

}  // namespace tiptoe
