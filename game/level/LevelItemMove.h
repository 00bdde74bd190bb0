#pragma once
// A level piece that moves along a looping chain of straight moves, driven by
// the engine's own frame (it also moves behind screens and during a pause).
#include <vector>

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

class LevelItemMove : public Component {
  TIPTOE_COMPONENT(LevelItemMove)

 public:
  float startDelay = 0;
  std::vector<LevelItemMoveData> listLevelItemData;
  int _dataIndex = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine MoveChain();
  RoutineId _chain;
};

}  // namespace tiptoe
