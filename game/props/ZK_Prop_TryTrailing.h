#pragma once
// The trail try-out pick-up: the agent touching it starts a trail's try-out.
#include "engine/resources/PrefabRef.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class ZK_Prop_TryTrailing : public ZK_PropBase {
  TIPTOE_COMPONENT(ZK_Prop_TryTrailing)

 public:
  PrefabRef _eff;

  void Init() override;
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace tiptoe
