#pragma once
// The laser's switch, a held one: its effect lasts while something stands on
// it, plus the laser's release delay.
// It serves exactly one prop, which calls Init(this) from its own initialisation.
#include "engine/physics/BoxCollider.h"
#include "game/props/MC_SwitchBase.h"

namespace tiptoe {

class ZK_Prop_Infrared;

class MC_Switch_Infrare : public MC_SwitchBase {
  TIPTOE_COMPONENT(MC_Switch_Infrare)
 public:
  Ref<BoxCollider> coll;
  void Init(ZK_Prop_Infrared* prop);

 protected:
  void TriggerEnterEvent() override;
  void TriggerEnterExit() override;

 private:
  Ref<ZK_Prop_Infrared> _prop;
};

}  // namespace tiptoe
