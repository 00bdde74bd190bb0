#pragma once
// The camouflage pick-up: touching it, once, starts the agent's camouflage.
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class ZK_Prop_Camouflage : public ZK_PropBase {
  TIPTOE_COMPONENT(ZK_Prop_Camouflage)

 public:
  void Init() override;
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace tiptoe
