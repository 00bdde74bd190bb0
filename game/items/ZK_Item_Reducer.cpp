#include "game/items/ZK_Item_Reducer.h"

#include "game/player/ZK_Character.h"

namespace tiptoe {

// The agent reads the scale itself (ZK_ItemSystem._reducerScale), the same
// value this item was given at start.
void ZK_Item_Reducer::DoEnter() {
  if (ZK_Character* agent = ZK_Character::existing()) agent->CharacterReduce();
  _timer = 0;
}

bool ZK_Item_Reducer::DoUpdate(float dt) {
  _timer += dt;
  return true;
}

void ZK_Item_Reducer::DoExit() {
  if (ZK_Character* agent = ZK_Character::existing()) agent->CharacterReduceResume();
}

}  // namespace tiptoe
