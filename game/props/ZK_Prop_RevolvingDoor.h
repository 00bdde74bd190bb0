#pragma once
// A door turned by its switch between two rest rotations, 90 or 180 degrees
// apart; each press swings it to the other one.
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class MC_Switch_RevolvingDoor;

class ZK_Prop_RevolvingDoor : public ZK_PropBase {
  TIPTOE_COMPONENT(ZK_Prop_RevolvingDoor)

 public:
  bool _isFirstClockwise = false;
  bool _is180 = false;
  float _rotateDur = 0;
  Ref<MC_Switch_RevolvingDoor> _switch;
  Ref<Transform> _door;
  bool _isRotated = false;
  bool _isRotating = false;
  Quat _targetQua{1, 0, 0, 0};
  Quat _startQua{1, 0, 0, 0};

  void Init() override;
  void RotateDoor();

 private:
  Routine Swing();
};

}  // namespace tiptoe
