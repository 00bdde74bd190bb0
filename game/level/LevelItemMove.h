#pragma once
// A level piece that moves along a looping chain of straight moves, driven by
// the engine's own frame (it also moves behind screens and during a pause).
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "game/level/LevelItemMoveData.h"

namespace tiptoe {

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
