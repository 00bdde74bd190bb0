#pragma once
// A decoration the agent bumps into, waking the guards waiting for it; pushed
// into glass fast enough, it breaks it.
#include <vector>

#include "game/guards/IRegisterEventTarget.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class ZK_GuardBase;

class ZK_Prop_Decorate : public ZK_PropBase, public IRegisterEventTarget {
  TIPTOE_COMPONENT(ZK_Prop_Decorate)

 public:
  std::vector<Ref<ZK_GuardBase>> guardList;

  /// A pushed decoration must be able to break glass: it carries a speed meter.
  void Awake() override;
  void RegisterEventTarget(ZK_GuardBase* guard) override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace tiptoe
