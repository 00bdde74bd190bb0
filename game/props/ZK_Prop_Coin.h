#pragma once
// A coin that flies to the agent when it comes near with a clear line; the
// first agent collects it on touch.
#include "game/props/ZK_GoldObject.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class ZK_Prop_Coin : public ZK_PropBase {
  TIPTOE_COMPONENT(ZK_Prop_Coin)

 public:
  bool isMove = false;
  float timer = 0;
  Ref<ZK_GoldObject> goldObj;

  void Init() override;
  void DoUpdate(float dt) override;
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace tiptoe
