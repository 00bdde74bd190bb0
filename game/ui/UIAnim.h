#pragma once
// A form's show or hide animation, described on the template: a list of
// elements, each moving a rectangle through direction steps or scaling it
// through scale steps, all elements at once. BaseUIForm plays the ones named
// "show" and "hide".
//
//   { "type": "UIAnim", "str": "show", "list": [
//       { "rectT": {"ref": "root"}, "style": "move", "isHide": false,
//         "MoveData": [ {"dir": "Bottom", "timer": 0.25, "offset": 300} ] },
//       { "rectT": {"ref": "root/Icon"}, "style": "scale",
//         "ScaleData": [ {"timer": 0.2, "startScale": 0.5, "targetScale": 1} ] } ] }
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/ui/UI_AnimData.h"

namespace tiptoe {

class UIAnim : public Component {
  TIPTOE_COMPONENT(UIAnim)

 public:
  std::vector<UI_AnimData> list;
  std::string str;

  /// Stops every animation routine of every UIAnim on this object, then plays
  /// each element; `action` (may be empty) runs once per finished element.
  void StyleMove_Play(std::function<void()> action);
  /// The sum of every step's time over all elements.
  float GetAllTime() const;
  /// Stops this component's running element routines.
  void StopAnimRoutines();

 private:
  Routine PlayMove(UI_AnimData data, std::function<void()> action);
  Routine PlayScale(UI_AnimData data, std::function<void()> action);
  std::vector<RoutineId> _routines;
};

}  // namespace tiptoe
