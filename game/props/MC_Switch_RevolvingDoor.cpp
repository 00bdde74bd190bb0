/*
 * Turns the revolving door when a body steps onto an empty plate.
 */
#include "game/props/MC_Switch_RevolvingDoor.h"

#include "game/props/ZK_Prop_RevolvingDoor.h"

namespace tiptoe {

void MC_Switch_RevolvingDoor::Init(ZK_Prop_RevolvingDoor* prop) {
  _prop = Ref<ZK_Prop_RevolvingDoor>(prop);
  ResetSwitch();
}
void MC_Switch_RevolvingDoor::TriggerEnterEvent() {
  // A count of 0 means nobody stood here before this body; later arrivals do not turn the door
  // again.
  if (_triggerNum == 0 && _prop) _prop->RotateDoor();
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Switch_RevolvingDoor, [](auto& t) { tiptoe::MC_SwitchBase::DescribeFields(t); })
