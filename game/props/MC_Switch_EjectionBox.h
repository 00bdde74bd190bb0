#pragma once
// The ejection box's switch: the box fires for every body that steps on.
// It serves exactly one prop, which calls Init(this) from its own initialisation.
#include "game/props/MC_SwitchBase.h"

namespace tiptoe {

class ZK_Prop_EjectionBox;

class MC_Switch_EjectionBox : public MC_SwitchBase {
  TIPTOE_COMPONENT(MC_Switch_EjectionBox)
 public:
  void Init(ZK_Prop_EjectionBox* prop);

 protected:
  void TriggerEnterEvent() override;

 private:
  Ref<ZK_Prop_EjectionBox> _prop;
};

}  // namespace tiptoe
