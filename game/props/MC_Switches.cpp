/*
 * Connects each switch kind to the prop it drives. Init stores the prop and returns the switch to
 * its released look and empty count; after that, the base class's press and release hooks forward
 * to the prop. Kinds that toggle check `_triggerNum` first, while the others pass on each entering
 * body. A switch without a prop still changes its look but drives nothing.
 */
#include "game/props/MC_Switches.h"

#include "game/props/ZK_Prop_BoardTrap.h"
#include "game/props/ZK_Prop_Blower.h"
#include "game/props/ZK_Prop_EjectionBox.h"
#include "game/props/ZK_Prop_Infrared.h"
#include "game/props/ZK_Prop_PowerGrid.h"
#include "game/props/ZK_Prop_RevolvingDoor.h"

namespace tiptoe {

namespace {
void EnableVolume(Ref<BoxCollider>& coll) {
  if (coll) coll->SetEnabled(true);
}
}  // namespace

void MC_Switch_Blower::Init(ZK_Prop_Blower* prop) {
  _prop = Ref<ZK_Prop_Blower>(prop);
  ResetSwitch();
  EnableVolume(coll);
}
void MC_Switch_Blower::TriggerEnterEvent() {
  // The base raises the count after this hook, so 0 means the plate was empty. The first body
  // toggles the fan; a second one joining it sees 1 and changes nothing. Once both have left, the
  // next body toggles again, even if the release delay is still running.
  if (_triggerNum == 0 && _prop) _prop->SwitchWind();
}

void MC_Switch_BoardTrap::Init(ZK_Prop_BoardTrap* prop) {
  _prop = Ref<ZK_Prop_BoardTrap>(prop);
  ResetSwitch();
  EnableVolume(coll);
  // The prop's delay replaces the value loaded into the switch's own `_closeDur` field. It is
  // copied here once, so a later change on the prop needs another Init.
  if (_prop) _closeDur = _prop->_closeDur;
}
void MC_Switch_BoardTrap::TriggerEnterEvent() {
  // Runs for each entering body; the trap's `_isOn` check ignores the repeats.
  if (_prop) _prop->TurnOn();
}
void MC_Switch_BoardTrap::TriggerEnterExit() {
  if (_prop) _prop->TurnOff();
}

void MC_Switch_EjectionBox::Init(ZK_Prop_EjectionBox* prop) {
  _prop = Ref<ZK_Prop_EjectionBox>(prop);
  ResetSwitch();
}
void MC_Switch_EjectionBox::TriggerEnterEvent() {
  // With no count check, two bodies stepping on together give two TurnOn calls.
  if (_prop) _prop->TurnOn();
}

void MC_Switch_Infrare::Init(ZK_Prop_Infrared* prop) {
  _prop = Ref<ZK_Prop_Infrared>(prop);
  ResetSwitch();
  EnableVolume(coll);
  if (_prop) _closeDur = _prop->_closeDur;
}
void MC_Switch_Infrare::TriggerEnterEvent() {
  if (_prop) _prop->TurnOn();
}
void MC_Switch_Infrare::TriggerEnterExit() {
  if (_prop) _prop->TurnOff();
}

void MC_Switch_PowerGrid::Init(ZK_Prop_PowerGrid* prop) {
  _prop = Ref<ZK_Prop_PowerGrid>(prop);
  ResetSwitch();
  EnableVolume(coll);
}
void MC_Switch_PowerGrid::TriggerEnterEvent() {
  if (_triggerNum == 0 && _prop) _prop->SwitchLine();
}

void MC_Switch_RevolvingDoor::Init(ZK_Prop_RevolvingDoor* prop) {
  _prop = Ref<ZK_Prop_RevolvingDoor>(prop);
  ResetSwitch();
}
void MC_Switch_RevolvingDoor::TriggerEnterEvent() {
  // There is no release hook for this kind, so stepping off leaves the door as it was turned.
  if (_triggerNum == 0 && _prop) _prop->RotateDoor();
}

}  // namespace tiptoe

namespace {
template <class T>
void DescribeSwitch(tiptoe::ComponentType<T>& t) {
  tiptoe::MC_SwitchBase::DescribeFields(t);
}
}  // namespace

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Switch_Blower, [](auto& t) {
  DescribeSwitch(t);
  t.Field("coll", &tiptoe::MC_Switch_Blower::coll);
})
TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Switch_BoardTrap, [](auto& t) {
  DescribeSwitch(t);
  t.Field("coll", &tiptoe::MC_Switch_BoardTrap::coll);
})
TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Switch_EjectionBox, [](auto& t) { DescribeSwitch(t); })
TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Switch_Infrare, [](auto& t) {
  DescribeSwitch(t);
  t.Field("coll", &tiptoe::MC_Switch_Infrare::coll);
})
TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Switch_PowerGrid, [](auto& t) {
  DescribeSwitch(t);
  t.Field("coll", &tiptoe::MC_Switch_PowerGrid::coll);
})
TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Switch_RevolvingDoor, [](auto& t) { DescribeSwitch(t); })
