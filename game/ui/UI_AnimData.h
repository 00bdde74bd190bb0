#pragma once
// What a UIAnim element is read into from its template: the rectangle it
// drives, moving it through direction steps (UI_MoveData) or scaling it
// through scale steps (UI_ScaleData), and the readers that fill them from
// JSON (a direction or a style by name or by number).
#include <string>
#include <vector>

#include "engine/core/Ref.h"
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
