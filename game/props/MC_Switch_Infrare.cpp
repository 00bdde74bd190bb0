/*
 * Turns the laser prop's effect on at each press and off after the delayed release.
 */
#include "game/props/MC_Switch_Infrare.h"

#include "game/props/ZK_Prop_Infrared.h"

namespace tiptoe {

void MC_Switch_Infrare::Init(ZK_Prop_Infrared* prop) {
  _prop = Ref<ZK_Prop_Infrared>(prop);
  ResetSwitch();
  EnableVolume(coll);
  // The prop's delay overrides the switch's own field, and is read only here at Init.
  if (_prop) _closeDur = _prop->_closeDur;
}
void MC_Switch_Infrare::TriggerEnterEvent() {
  if (_prop) _prop->TurnOn();
}
void MC_Switch_Infrare::TriggerEnterExit() {
  if (_prop) _prop->TurnOff();
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Switch_Infrare, [](auto& t) {
  tiptoe::MC_SwitchBase::DescribeFields(t);
  t.Field("coll", &tiptoe::MC_Switch_Infrare::coll);
})
