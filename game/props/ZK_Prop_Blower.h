#pragma once
// A fan and its wind zone. While the fan is on, bodies in the zone are pushed
// along the zone's forward axis: the agent hardest, guards half as hard, and
// anything else twenty times more weakly than the agent.
#include "engine/anim/Animator.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class MC_Switch_Blower;
class MC_Trigger_Blower;

class ZK_Prop_Blower : public ZK_PropBase {
  TIPTOE_COMPONENT(ZK_Prop_Blower)

 public:
  Ref<MC_Switch_Blower> _switch;
  Ref<MC_Trigger_Blower> _trigger;
  Ref<Animator> _anim;
  Ref<GameObject> _objEffect;
  bool _isOn = false;
  float _power = 1;
  float _CharRatio = 20;
  float _GuardRatio = 10;

  void Init() override;
  void SwitchWind();
};

}  // namespace tiptoe
