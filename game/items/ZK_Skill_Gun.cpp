/*
 * Draws the gun only while the skill is Usable; the cool-down waits for UseSkillSuccessed, so
 * drawing alone costs nothing.
 */
#include "game/items/ZK_Skill_Gun.h"

#include "engine/core/Log.h"
#include "game/items/ZK_ItemSystem.h"

namespace tiptoe {

void ZK_Skill_Gun::UseSkill() {
  if (_skillState != ESkillState::Usable) return;
  Log::Info("~~~skill Gun used");
  ZK_ItemSystem::instance()->UseGun();
}

void ZK_Skill_Gun::UseSkillSuccessed() { SetSkillState(ESkillState::CoolDown); }

}  // namespace tiptoe
