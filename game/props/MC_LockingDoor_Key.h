#pragma once
// The key part shared by the locked door and the cage: the key lying in the
// level, picked up by either agent on touch.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class IHasKey;

class MC_LockingDoor_Key : public Component {
  TIPTOE_COMPONENT(MC_LockingDoor_Key)

 public:
  IHasKey* _prop = nullptr;

  void Init(IHasKey* prop);
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace tiptoe
