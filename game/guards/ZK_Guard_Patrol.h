#pragma once
// The patrol guard walks its route and ends the run the moment its cone sees
// the agent. Bumped, it stops and looks dizzy; bumped by the pushed object
// "M_push_04" it is also blinded; it resumes 0.5 s after the contact ends.
#include "game/guards/ZK_RouteGuard.h"

namespace tiptoe {

class ZK_ConeOfSight;
class ZK_Effect;

class ZK_Guard_Patrol : public ZK_RouteGuard {
  TIPTOE_COMPONENT(ZK_Guard_Patrol)

 public:
  Ref<GameObject> _vertigoEffect;
  Ref<ZK_ConeOfSight> _cone;
  Ref<ZK_Effect> _currPlayEffect;
  bool isTouchPush = false;

  void SetGuardState(EGuardState value) override;
  void Init() override;
  void DoUpdate(float dt) override;
  void TriggerEventToMove(Transform* source) override;
  void OnCollEnter(const Collision& collision) override;
  void OnCollExit(const Collision& collision) override;
  void FindChar() override;
  void ShootDead(const Vec3& pos) override;

 private:
  void SightCheck();
  bool Sees(const Vec3& agentPosition);
  void ShowCone(bool show);
  void ReplaceEffect(const PrefabRef& effect);
  Routine setTouchCharFalse();
};

}  // namespace tiptoe
