#pragma once
// A trap door of two leaves that swing down while its held switch is pressed;
// whatever stands on them falls.
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class MC_Switch_BoardTrap;

class ZK_Prop_BoardTrap : public ZK_PropBase {
  TIPTOE_COMPONENT(ZK_Prop_BoardTrap)

 public:
  Ref<Transform> _rightRoot;
  Ref<Transform> _leftRoot;
  Ref<MC_Switch_BoardTrap> _switch;
  float _closeDur = 0;
  float _actionDur = 0.2f;
  bool _isOn = false;

  void Init() override;
  void TurnOn();
  void TurnOff();

 private:
  Routine Swing(float fromAngle, float toAngle);
};

}  // namespace tiptoe
