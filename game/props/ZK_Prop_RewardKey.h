#pragma once
// The chest key of a level: either agent picks it up on touch.
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class ZK_Prop_RewardKey : public ZK_PropBase {
  TIPTOE_COMPONENT(ZK_Prop_RewardKey)

 public:
  void Init() override;
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace tiptoe
