#pragma once
// A door locked by a key that lies elsewhere in the level.
#include "game/props/IHasKey.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class MC_LockingDoor_Door;
class MC_LockingDoor_Key;

class ZK_Prop_LockingDoor : public ZK_PropBase, public IHasKey {
  TIPTOE_COMPONENT(ZK_Prop_LockingDoor)

 public:
  /// Shown while the key is held and the door not yet opened.
  Ref<GameObject> _openEffect;
  Ref<MC_LockingDoor_Door> _door;
  Ref<MC_LockingDoor_Key> _key;
  bool _hasKey = false;

  void Init() override;
  bool HasKey() override { return _hasKey; }
  void GetKey() override;
  void CB_UseKey() override;
};

}  // namespace tiptoe
