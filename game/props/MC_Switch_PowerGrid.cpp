/*
 * Switches the grid's line when a body steps onto an empty plate.
 */
#include "game/props/MC_Switch_PowerGrid.h"

#include "game/props/ZK_Prop_PowerGrid.h"

namespace tiptoe {

void MC_Switch_PowerGrid::Init(ZK_Prop_PowerGrid* prop) {
  _prop = Ref<ZK_Prop_PowerGrid>(prop);
  ResetSwitch();
  EnableVolume(coll);
}
void MC_Switch_PowerGrid::TriggerEnterEvent() {
  // The count excludes the entering body, so bodies joining an occupied plate find at least 1 and
  // change nothing.
  if (_triggerNum == 0 && _prop) _prop->SwitchLine();
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Switch_PowerGrid, [](auto& t) {
  tiptoe::MC_SwitchBase::DescribeFields(t);
  t.Field("coll", &tiptoe::MC_Switch_PowerGrid::coll);
})
