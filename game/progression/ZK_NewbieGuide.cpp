#include "game/progression/ZK_NewbieGuide.h"

#include "game/core/GameHooks.h"
#include "game/core/ZK_Game.h"
#include "game/items/ZK_SkillSystem.h"

namespace tiptoe {

void ZK_NewbieGuide::StartGuide(const Vec3& captivePosition) {
  _guideItemStartPos = captivePosition;
  if (ZK_Game* game = ZK_Game::existing()) game->GamePause(true);
  _guidePending = true;
  Invoke("ShowGuide", kGuideDelay, [this] {
    _guidePending = false;
    CallHook(GameHooks::Get().showUI, std::string("Guide"));
  });
}

void ZK_NewbieGuide::ConfirmGuide(int skillType) {
  const GameHooks& hooks = GameHooks::Get();
  ZK_SkillSystem* skills = ZK_SkillSystem::instance();
  skills->UnlockSkill(static_cast<ESkillType>(skillType));
  if (skills->IsActiveSkill(static_cast<ESkillType>(skillType))) CallHook(hooks.guideUnlockItem, skillType);
  if (ZK_Game* game = ZK_Game::existing()) game->GamePause(false);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_NewbieGuide, [](auto& t) {
  t.Field("_guideItemStartPos", &tiptoe::ZK_NewbieGuide::_guideItemStartPos);
})
