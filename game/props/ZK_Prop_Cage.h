#pragma once
// The cage that holds a captive. Opened with its key, it shows the display of
// the chapter's skill; on the chapter's guide level it pauses the game and,
// two seconds later, hands over to the "Guide" form, which unlocks the skill.
#include "game/props/IHasKey.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class MC_LockingDoor_Door;
class MC_LockingDoor_Key;

class ZK_Prop_Cage : public ZK_PropBase, public IHasKey {
  TIPTOE_COMPONENT(ZK_Prop_Cage)

 public:
  Ref<GameObject> _objGunEff;
  Ref<GameObject> _objRaducerEff;
  Ref<GameObject> _objPotionEff;
  Ref<GameObject> _objShoeEff;
  Ref<GameObject> _objBagEff;
  Ref<Transform> _traPeople;
  Ref<MC_LockingDoor_Door> _door;
  Ref<MC_LockingDoor_Key> _key;
  bool _hasKey = false;

  void Init() override;
  bool HasKey() override { return _hasKey; }
  void GetKey() override;
  void CB_UseKey() override;
};

}  // namespace tiptoe
