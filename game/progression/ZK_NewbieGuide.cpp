/*
 * Completes a skill's guide by unlocking the skill, telling the screens if it is an active one,
 * and ending the pause.
 */
#include "game/progression/ZK_NewbieGuide.h"

#include "game/core/GameScreens.h"
#include "game/core/ZK_Game.h"
#include "game/items/ZK_SkillSystem.h"

namespace tiptoe {

void ZK_NewbieGuide::ConfirmGuide(int skillType) {
  ZK_SkillSystem* skills = ZK_SkillSystem::instance();
  skills->UnlockSkill(static_cast<ESkillType>(skillType));
  if (skills->IsActiveSkill(static_cast<ESkillType>(skillType))) GameScreens::Get().GuideUnlockItem(skillType);
  // Outside the active-skill test, so play resumes for the other skills too.
  if (ZK_Game* game = ZK_Game::existing()) game->GamePause(false);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_NewbieGuide, [](auto& t) {
  t.Field("_guideItemStartPos", &tiptoe::ZK_NewbieGuide::_guideItemStartPos);
})
