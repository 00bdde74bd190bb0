/*
 * Switches the agent's invisibility on at entry and off at exit; the step only counts time and
 * never ends the effect itself.
 */
#include "game/items/ZK_Item_Potion.h"

#include "game/player/ZK_Character.h"

namespace tiptoe {

void ZK_Item_Potion::DoEnter() {
  if (ZK_Character* agent = ZK_Character::existing()) agent->CharacterInvisible();
  _timer = 0;
}

bool ZK_Item_Potion::DoUpdate(float dt) {
  _timer += dt;
  return true;
}

void ZK_Item_Potion::DoExit() {
  if (ZK_Character* agent = ZK_Character::existing()) agent->CharacterInvisibleResume();
}

}  // namespace tiptoe
