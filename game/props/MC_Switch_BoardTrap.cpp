/*
 * Holds the trap on from the first press until the delayed release.
 */
#include "game/props/MC_Switch_BoardTrap.h"

#include "game/props/ZK_Prop_BoardTrap.h"

namespace tiptoe {

void MC_Switch_BoardTrap::Init(ZK_Prop_BoardTrap* prop) {
  _prop = Ref<ZK_Prop_BoardTrap>(prop);
  ResetSwitch();
  EnableVolume(coll);
  // The trap's own delay replaces the one set on the switch. It is copied once, so later changes
  // need another Init.
  if (_prop) _closeDur = _prop->_closeDur;
}
void MC_Switch_BoardTrap::TriggerEnterEvent() {
  if (_prop) _prop->TurnOn();
}
void MC_Switch_BoardTrap::TriggerEnterExit() {
  if (_prop) _prop->TurnOff();
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Switch_BoardTrap, [](auto& t) {
  tiptoe::MC_SwitchBase::DescribeFields(t);
  t.Field("coll", &tiptoe::MC_Switch_BoardTrap::coll);
})
