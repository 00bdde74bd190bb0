/*
 * Fills the animation structs from parsed JSON. Each reader first turns away a value that is not
 * an object, then reads its keys in a chain of &&, so the first failure stops the rest and its
 * message is the one reported. A key that is absent is no failure: the field keeps the value it
 * already had.
 */
#include "game/ui/UI_AnimData.h"

#include <utility>

#include "engine/ui/RectTransform.h"

namespace tiptoe {

namespace {

// Returns true for the bad case, so a caller returns false when this returns true.
bool NotObject(const JsonValue& v, std::string& error) {
  if (v.IsObject()) return false;
  error = std::string("expected an object, found ") + JsonValue::TypeName(v.type());
  return true;
}

// Puts the key's name before the inner reader's message, so errors from nested values grow into a
// path from the outermost key inwards.
template <class T>
bool ReadMember(const JsonValue& v, const char* name, FieldContext& ctx, T& out, std::string& error) {
  const JsonValue* m = v.Get(name);
  if (!m) return true;
  if (FieldReader<T>::Read(*m, ctx, out, error)) return true;
  error = std::string(name) + ": " + error;
  return false;
}

// A number is cut to an int and cast as it stands, so 3 gives Bottom; a string must match a name
// exactly, capitals included.
bool ReadDirection(const JsonValue& v, EDirection& out, std::string& error) {
  const JsonValue* m = v.Get("dir");
  if (!m) return true;
  if (m->IsNumber()) return out = static_cast<EDirection>(static_cast<int>(m->AsNumber())), true;
  static const std::pair<const char*, EDirection> kNames[] = {{"None", EDirection::None}, {"Left", EDirection::Left},
                                                              {"Right", EDirection::Right}, {"Top", EDirection::Top},
                                                              {"Bottom", EDirection::Bottom}};
  if (m->IsString())
    for (const auto& [n, d] : kNames)
      if (m->AsString() == n) return out = d, true;
  // Reached by an unknown name and by a value that is neither number nor string.
  error = "dir: expected None, Left, Right, Top or Bottom";
  return false;
}

}  // namespace

bool FieldReader<UI_MoveData>::Read(const JsonValue& v, FieldContext& ctx, UI_MoveData& out, std::string& error) {
  if (NotObject(v, error)) return false;
  return ReadDirection(v, out.dir, error) && ReadMember(v, "timer", ctx, out.timer, error) &&
         ReadMember(v, "offset", ctx, out.offset, error);
}

bool FieldReader<UI_ScaleData>::Read(const JsonValue& v, FieldContext& ctx, UI_ScaleData& out, std::string& error) {
  if (NotObject(v, error)) return false;
  return ReadMember(v, "timer", ctx, out.timer, error) && ReadMember(v, "startScale", ctx, out.startScale, error) &&
         ReadMember(v, "targetScale", ctx, out.targetScale, error);
}

bool FieldReader<UI_AnimData>::Read(const JsonValue& v, FieldContext& ctx, UI_AnimData& out, std::string& error) {
  if (NotObject(v, error)) return false;
  // Only a string is matched by name here; a number, or no style at all, goes through ReadMember.
  if (const JsonValue* s = v.Get("style"); s && s->IsString()) {
    if (s->AsString() == "move") out.style = UI_Anim_Style::move;
    else if (s->AsString() == "scale") out.style = UI_Anim_Style::scale;
    else return error = "style: expected move or scale", false;
  } else if (!ReadMember(v, "style", ctx, out.style, error)) {
    return false;
  }
  // Both step lists are read whatever the style is.
  return ReadMember(v, "rectT", ctx, out.rectT, error) && ReadMember(v, "isHide", ctx, out.isHide, error) &&
         ReadMember(v, "MoveData", ctx, out.MoveData, error) && ReadMember(v, "ScaleData", ctx, out.ScaleData, error);
}

}  // namespace tiptoe
