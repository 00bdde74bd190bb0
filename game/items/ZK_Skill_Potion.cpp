/*
 * Starts the cool-down, which saves the archive, before the potion takes effect; outside Usable a
 * press does nothing.
 */
#include "game/items/ZK_Skill_Potion.h"

#include "engine/core/Log.h"
#include "game/items/ZK_ItemSystem.h"

namespace tiptoe {

void ZK_Skill_Potion::UseSkill() {
  if (_skillState != ESkillState::Usable) return;
  Log::Info("~~~skill Potion used");
  SetSkillState(ESkillState::CoolDown);
  ZK_ItemSystem::instance()->UsePotion();
}

}  // namespace tiptoe
