#pragma once
// An invisible volume that wakes the guards waiting for it when the agent, a
// guard, a prop or a decoration enters it.
#include <vector>

#include "game/guards/IRegisterEventTarget.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class ZK_GuardBase;

class ZK_Prop_GuardTrigger : public ZK_PropBase, public IRegisterEventTarget {
  TIPTOE_COMPONENT(ZK_Prop_GuardTrigger)

 public:
  std::vector<Ref<ZK_GuardBase>> guardList;

  void RegisterEventTarget(ZK_GuardBase* guard) override;
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace tiptoe
