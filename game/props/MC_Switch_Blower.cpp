/*
 * Toggles the fan's wind when a body steps onto an empty plate.
 */
#include "game/props/MC_Switch_Blower.h"

#include "game/props/ZK_Prop_Blower.h"

namespace tiptoe {

void MC_Switch_Blower::Init(ZK_Prop_Blower* prop) {
  _prop = Ref<ZK_Prop_Blower>(prop);
  ResetSwitch();
  EnableVolume(coll);
}
void MC_Switch_Blower::TriggerEnterEvent() {
  // The entering body is not counted yet: the first sees 0 and toggles, a second sees 1 and does
  // nothing.
  if (_triggerNum == 0 && _prop) _prop->SwitchWind();
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Switch_Blower, [](auto& t) {
  tiptoe::MC_SwitchBase::DescribeFields(t);
  t.Field("coll", &tiptoe::MC_Switch_Blower::coll);
})
