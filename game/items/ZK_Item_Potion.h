#pragma once
// The invisibility potion: patrol and shout guards' sight passes over the
// agent until the level ends or the agent fires the gun.
#include "game/items/ZK_ItemBase.h"

namespace tiptoe {

class ZK_Item_Potion : public ZK_ItemBase {
 public:
  void Init(float time) { _effectTime = time; }
  bool DoUpdate(float dt) override;
  void DoEnter() override;
  void DoExit() override;
};

}  // namespace tiptoe
