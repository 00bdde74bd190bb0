#pragma once
// Glass that shatters, once, when something fast enough runs into it, and
// wakes the guards waiting for it.
#include <vector>

#include "game/guards/IRegisterEventTarget.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class ZK_GuardBase;

class ZK_Prop_Glass : public ZK_PropBase, public IRegisterEventTarget {
  TIPTOE_COMPONENT(ZK_Prop_Glass)

 public:
  Ref<GameObject> wall;
  Ref<GameObject> BrokenWall;
  Ref<Collider> _coll;
  float breakingSpeed = 6;
  std::vector<Ref<ZK_GuardBase>> guardList;

  void Init() override;
  void RegisterEventTarget(ZK_GuardBase* guard) override;
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace tiptoe
