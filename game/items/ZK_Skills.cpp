/*
 * Starts the item effects of the gun, reducer and potion skills, each use doing nothing unless the
 * skill is Usable.
 */
#include "game/items/ZK_Skills.h"

#include "engine/core/Log.h"
#include "game/items/ZK_ItemSystem.h"

namespace tiptoe {

void ZK_Skill_Gun::UseSkill() {
  if (_skillState != ESkillState::Usable) return;
  Log::Info("~~~skill Gun used");
  ZK_ItemSystem::instance()->UseGun();
}

// UseSkill leaves the gun's state as it is, so a draw without a shot costs no cool-down.
void ZK_Skill_Gun::UseSkillSuccessed() { SetSkillState(ESkillState::CoolDown); }

void ZK_Skill_Reducer::UseSkill() {
  if (_skillState != ESkillState::Usable) return;
  Log::Info("~~~skill Reducer used");
  SetSkillState(ESkillState::CoolDown);
  ZK_ItemSystem::instance()->UseReducer();
}

void ZK_Skill_Potion::UseSkill() {
  if (_skillState != ESkillState::Usable) return;
  Log::Info("~~~skill Potion used");
  SetSkillState(ESkillState::CoolDown);
  ZK_ItemSystem::instance()->UsePotion();
}

}  // namespace tiptoe
