#pragma once
// The reducer: both agents shrink to the item system's scale until the level ends.
#include "game/items/ZK_ItemBase.h"

namespace tiptoe {

class ZK_Item_Reducer : public ZK_ItemBase {
 public:
  void Init(float time, float scale) {
    _effectTime = time;
    _targetScale = scale;
  }
  bool DoUpdate(float dt) override;
  void DoEnter() override;
  void DoExit() override;

  float _targetScale = 1;
};

}  // namespace tiptoe
