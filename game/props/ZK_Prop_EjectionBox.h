#pragma once
// A pusher: a box on a stretching arm that punches out along its down axis
// when its switch is stepped on and retracts at once afterwards. The stroke
// runs in the physics step so the box's velocity carries what it hits.
#include "engine/physics/Rigidbody.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class MC_Switch_EjectionBox;

class ZK_Prop_EjectionBox : public ZK_PropBase {
  TIPTOE_COMPONENT(ZK_Prop_EjectionBox)

 public:
  float _long = 1;
  Ref<Transform> _bracket;
  Ref<Rigidbody> _box;
  Ref<MC_Switch_EjectionBox> _switch;
  float _actionDur = 0.2f;
  float oldScale = 4;
  bool _isOn = false;
  bool isMoving = false;

  void Init() override;
  void DoUpdate(float dt) override;
  void TurnOn();
  void TurnOff();

 private:
  Routine Punch();
  Routine Retract();
  void StretchBracket();
};

}  // namespace tiptoe
