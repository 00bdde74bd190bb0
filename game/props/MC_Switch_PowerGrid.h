#pragma once
// The power grid's switch: it toggles the grid's line once per occupation
// (the first body stepping on toggles it).
// It serves exactly one prop, which calls Init(this) from its own initialisation.
#include "engine/physics/BoxCollider.h"
#include "game/props/MC_SwitchBase.h"

namespace tiptoe {

class ZK_Prop_PowerGrid;

class MC_Switch_PowerGrid : public MC_SwitchBase {
  TIPTOE_COMPONENT(MC_Switch_PowerGrid)
 public:
  Ref<BoxCollider> coll;
  void Init(ZK_Prop_PowerGrid* prop);

 protected:
  void TriggerEnterEvent() override;

 private:
  Ref<ZK_Prop_PowerGrid> _prop;
};

}  // namespace tiptoe
