#pragma once
// The fan's switch: it turns the wind on or off once per occupation (the
// first body stepping on toggles it).
// It serves exactly one prop, which calls Init(this) from its own initialisation.
#include "engine/physics/BoxCollider.h"
#include "game/props/MC_SwitchBase.h"

namespace tiptoe {

class ZK_Prop_Blower;

class MC_Switch_Blower : public MC_SwitchBase {
  TIPTOE_COMPONENT(MC_Switch_Blower)
 public:
  Ref<BoxCollider> coll;
  void Init(ZK_Prop_Blower* prop);

 protected:
  void TriggerEnterEvent() override;

 private:
  Ref<ZK_Prop_Blower> _prop;
};

}  // namespace tiptoe
