#pragma once
// The sleeping guard lies still until a body with its own rigid body enters
// its wake-up zone while the agent is playing; then it wakes and, unless the
// agents are camouflaged, catches the agent (the potion does not help).
#include "game/guards/ZK_GuardBase.h"

namespace tiptoe {

class ZK_Guard_Sleep : public ZK_GuardBase {
  TIPTOE_COMPONENT(ZK_Guard_Sleep)

 public:
  Ref<GameObject> _sleepEffect;
  /// The wake-up zone: the trigger volume on the guard's own root object.
  Ref<Collider> _Trigger;

  void SetGuardState(EGuardState value) override;
  void Init() override;
  void DoUpdate(float dt) override;
  void OnTriggerEnter(Collider* other) override;

 private:
  void WakeUp();
  /// Trims the drawn wake-up square ("Sleeping/Zone") to the floor's ground,
  /// so a sleeper near a wall does not paint the zone past the outer walls;
  /// the trigger keeps its size, and with it who wakes the guard.
  void FitZoneToFloor();
};

}  // namespace tiptoe
