#pragma once
// The six switch kinds. Each serves exactly one prop, which calls Init(this)
// from its own initialisation. Laser and trap switches are held (the effect
// lasts while something stands on them, plus the prop's release delay); fan,
// grid and revolving-door switches toggle once per occupation; the ejection
// box fires for every body that steps on.
#include "engine/physics/BoxCollider.h"
#include "game/props/MC_SwitchBase.h"

namespace tiptoe {

class ZK_Prop_Blower;
class ZK_Prop_BoardTrap;
class ZK_Prop_EjectionBox;
class ZK_Prop_Infrared;
class ZK_Prop_PowerGrid;
class ZK_Prop_RevolvingDoor;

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

class MC_Switch_BoardTrap : public MC_SwitchBase {
  TIPTOE_COMPONENT(MC_Switch_BoardTrap)
 public:
  Ref<BoxCollider> coll;
  void Init(ZK_Prop_BoardTrap* prop);

 protected:
  void TriggerEnterEvent() override;
  void TriggerEnterExit() override;

 private:
  Ref<ZK_Prop_BoardTrap> _prop;
};

class MC_Switch_EjectionBox : public MC_SwitchBase {
  TIPTOE_COMPONENT(MC_Switch_EjectionBox)
 public:
  void Init(ZK_Prop_EjectionBox* prop);

 protected:
  void TriggerEnterEvent() override;

 private:
  Ref<ZK_Prop_EjectionBox> _prop;
};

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
