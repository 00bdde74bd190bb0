#pragma once
// The one-time money box: the agent bumping into it opens it and adds its
// price to the level's takings.
#include "engine/anim/Animator.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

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

}  // namespace tiptoe
