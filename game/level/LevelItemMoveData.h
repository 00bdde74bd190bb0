#pragma once
// One straight move of a moving level piece, and how a template spells it.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

struct LevelItemMoveData {
  Vec3 moveDir{0};  ///< offset in world units
  float timer = 0;  ///< seconds the move takes
};

template <>
struct FieldReader<LevelItemMoveData> {
  static bool Read(const JsonValue& v, FieldContext& ctx, LevelItemMoveData& out, std::string& error) {
    if (!v.IsObject()) {
      error = "a move is {\"moveDir\": [x, y, z], \"timer\": seconds}";
      return false;
    }
    if (const JsonValue* d = v.Get("moveDir"); d && !FieldReader<Vec3>::Read(*d, ctx, out.moveDir, error))
      return false;
    if (const JsonValue* t = v.Get("timer"); t && !FieldReader<float>::Read(*t, ctx, out.timer, error))
      return false;
    return true;
  }
};

}  // namespace tiptoe
