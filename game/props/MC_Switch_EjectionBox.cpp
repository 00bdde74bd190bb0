/*
 * Passes every press to the ejection box without looking at the body count, so a second body on an
 * occupied plate triggers it again.
 */
#include "game/props/MC_Switch_EjectionBox.h"

#include "game/props/ZK_Prop_EjectionBox.h"

namespace tiptoe {

void MC_Switch_EjectionBox::Init(ZK_Prop_EjectionBox* prop) {
  _prop = Ref<ZK_Prop_EjectionBox>(prop);
  ResetSwitch();
}
void MC_Switch_EjectionBox::TriggerEnterEvent() {
  if (_prop) _prop->TurnOn();
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Switch_EjectionBox, [](auto& t) { tiptoe::MC_SwitchBase::DescribeFields(t); })
