#pragma once
// What the agent picks up in a level: coins that fly to it when it comes near
// with a clear line, the one-time money box, the chest key and the trail
// try-out pick-up.
#include "engine/anim/Animator.h"
#include "engine/resources/PrefabRef.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

/// The gold a coin is worth.
class ZK_GoldObject : public Component {
  TIPTOE_COMPONENT(ZK_GoldObject)

 public:
  int _goldValue = 1;
};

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

class MC_Prop_MoneyBox : public ZK_PropBase {
  TIPTOE_COMPONENT(MC_Prop_MoneyBox)

 public:
  Ref<GameObject> _effIdle;
  Ref<GameObject> _effOpen;
  Ref<Animator> _anim;
  bool isOpen = false;

  void Init() override;
  void OnCollisionEnter(const Collision& collision) override;
};

class ZK_Prop_RewardKey : public ZK_PropBase {
  TIPTOE_COMPONENT(ZK_Prop_RewardKey)

 public:
  void Init() override;
  void OnTriggerEnter(Collider* other) override;
};

class ZK_Prop_TryTrailing : public ZK_PropBase {
  TIPTOE_COMPONENT(ZK_Prop_TryTrailing)

 public:
  PrefabRef _eff;

  void Init() override;
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace tiptoe
