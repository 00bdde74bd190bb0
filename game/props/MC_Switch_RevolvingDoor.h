#pragma once
// The revolving door's switch: it turns the door once per occupation (the
// first body stepping on turns it).
// It serves exactly one prop, which calls Init(this) from its own initialisation.
#include "game/props/MC_SwitchBase.h"

namespace tiptoe {

class ZK_Prop_RevolvingDoor;

class MC_Switch_RevolvingDoor : public MC_SwitchBase {
  TIPTOE_COMPONENT(MC_Switch_RevolvingDoor)
 public:
  void Init(ZK_Prop_RevolvingDoor* prop);

 protected:
  void TriggerEnterEvent() override;

 private:
  Ref<ZK_Prop_RevolvingDoor> _prop;
};

}  // namespace tiptoe
