/*
 * Starts the cool-down, which saves the archive, before the reducer takes effect; outside Usable a
 * press does nothing.
 */
#include "game/items/ZK_Skill_Reducer.h"

#include "engine/core/Log.h"
#include "game/items/ZK_ItemSystem.h"

namespace tiptoe {

void ZK_Skill_Reducer::UseSkill() {
  if (_skillState != ESkillState::Usable) return;
  Log::Info("~~~skill Reducer used");
  SetSkillState(ESkillState::CoolDown);
  ZK_ItemSystem::instance()->UseReducer();
}

}  // namespace tiptoe
