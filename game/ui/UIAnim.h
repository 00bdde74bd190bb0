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

namespace tiptoe {

class RectTransform;

enum class UI_Anim_Style { move = 0, scale = 1 };
enum class EDirection { None = -1, Left = 0, Right = 1, Top = 2, Bottom = 3 };

struct UI_MoveData {
  EDirection dir = EDirection::None;
  float timer = 0;   ///< seconds
  float offset = 0;  ///< canvas units
};

struct UI_ScaleData {
  float timer = 0;
  float startScale = 1;
  float targetScale = 1;
};

struct UI_AnimData {
  Ref<RectTransform> rectT;
  UI_Anim_Style style = UI_Anim_Style::move;
  bool isHide = false;
  std::vector<UI_MoveData> MoveData;
  std::vector<UI_ScaleData> ScaleData;
};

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

template <>
struct FieldReader<UI_MoveData> {
  static bool Read(const JsonValue& v, FieldContext& ctx, UI_MoveData& out, std::string& error);
};
template <>
struct FieldReader<UI_ScaleData> {
  static bool Read(const JsonValue& v, FieldContext& ctx, UI_ScaleData& out, std::string& error);
};
template <>
struct FieldReader<UI_AnimData> {
  static bool Read(const JsonValue& v, FieldContext& ctx, UI_AnimData& out, std::string& error);
};

}  // namespace tiptoe
