#pragma once
// The shout guard walks its route and, on spotting the agent in its attack
// sector, raises the alarm: every guard waiting for it moves on, and it turns
// to watch the agent from then on. It never ends the run itself.
#include <vector>

#include "game/guards/IRegisterEventTarget.h"
#include "game/guards/ZK_RouteGuard.h"

namespace tiptoe {

class ZK_Guard_Shout : public ZK_RouteGuard, public IRegisterEventTarget {
  TIPTOE_COMPONENT(ZK_Guard_Shout)

 public:
  float _attackAngle = 120;
  float _attackDis = 10;
  bool _isStartDead = false;
  std::vector<Ref<ZK_GuardBase>> guardList;

  void SetGuardState(EGuardState value) override;
  void Init() override;
  void DoUpdate(float dt) override;
  void OnCollEnter(const Collision& collision) override;
  void OnCollExit(const Collision& collision) override;
  void FindChar() override;
  void ShootDead(const Vec3& pos) override;
  void RegisterEventTarget(ZK_GuardBase* guard) override;

 private:
  void SightCheck();
  void WatchAgent(const Vec3& agentPosition);
  Routine setTouchCharFalse();
};

}  // namespace tiptoe
