#pragma once
// A wall that kills the guards that walk into it; the agent passes unharmed.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class MC_DeadWall : public Component {
  TIPTOE_COMPONENT(MC_DeadWall)

 public:
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace tiptoe
