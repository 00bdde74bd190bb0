#pragma once
// The stand guard walks to its stand point and stays there facing the point's
// direction. Its cone is drawn, but it never catches the agent by sight: it is
// an obstacle and a knife target.
#include "game/guards/ZK_GuardBase.h"

namespace tiptoe {

class ZK_ConeOfSight;

class ZK_Guard_Stand : public ZK_GuardBase {
  TIPTOE_COMPONENT(ZK_Guard_Stand)

 public:
  float _moveSpeed = 1;
  Ref<Transform> _standPoint;
  Ref<Transform> _startPoint;
  Ref<ZK_ConeOfSight> _cone;
  bool isTouchChar = false;

  void SetGuardState(EGuardState value) override;
  void Init() override;
  void DoUpdate(float dt) override;
  void OnCollEnter(const Collision& collision) override;
  void OnCollExit(const Collision& collision) override;
  void FindChar() override;

 private:
  Routine setTouchCharFalse();
};

}  // namespace tiptoe
