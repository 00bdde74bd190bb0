/*
 * Fills GameHooks with small lambdas that forward each call to a progression singleton, so code
 * that knows only the hook table can reach these systems. Filling the slots starts none of them:
 * each lambda asks for its instance when it is called. The init slots build the lists that the
 * other slots read, so a skin lookup or a reward with an icon gives a useful answer only after
 * they have run.
 */
#include "game/progression/ProgressionHooks.h"

#include "engine/core/GameObject.h"
#include "game/core/GameHooks.h"
#include "game/progression/MC_Trailing.h"
#include "game/progression/ZK_NewbieGuide.h"
#include "game/progression/ZK_RewardLogic.h"
#include "game/progression/ZK_RewardSystem.h"
#include "game/progression/ZK_SignInSystem.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/progression/ZK_TaskSystem.h"
#include "game/progression/ZK_TrailingSystem.h"

namespace tiptoe {

void ProvideProgressionHooks() {
  GameHooks& hooks = GameHooks::Get();
  hooks.initNewbieGuide = [] { ZK_NewbieGuide::instance()->Init(); };
  hooks.initSkins = [] { ZK_SkinSystem::instance()->Init(); };
  hooks.initRewards = [] { ZK_RewardSystem::instance()->Init(); };
  hooks.initTrails = [] { ZK_TrailingSystem::instance()->Init(); };
  hooks.initSignIn = [] { ZK_SignInSystem::instance()->Init(); };
  hooks.initTasks = [] { ZK_TaskSystem::instance()->Init(); };
  hooks.stopTryOutTrailing = [] { ZK_TrailingSystem::instance()->StopTryOutTrailing(); };
  hooks.tryOutTrailing = [] { ZK_TrailingSystem::instance()->TryOutTrailing(); };
  hooks.setGuideItemStartPos = [](Vec3 position) { ZK_NewbieGuide::instance()->_guideItemStartPos = position; };
  hooks.tryTrailingIsAllUnlocked = [] { return ZK_TrailingSystem::instance()->TryTrailingIsAllUnlocked(); };
  hooks.rewardSettlement = [](int type, int value) {
    ZK_RewardLogic::instance()->RewardSettlement(SRewardData(type, value), 1);
  };
  // The size of the parsed chest table, so it is 0 until initRewards has run.
  hooks.chestRoomCount = [] { return static_cast<int>(ZK_RewardSystem::instance()->_rewardChestList.size()); };
  hooks.checkAllTask = [] { ZK_TaskSystem::instance()->CheckAllTask(); };
  hooks.skinExists = [](int uid) { return ZK_SkinSystem::instance()->GetSkinInfo(uid) != nullptr; };
  // An unknown Uid gives an empty path instead of an error.
  hooks.skinSite = [](int uid) {
    const SSkinInfo* skin = ZK_SkinSystem::instance()->GetSkinInfo(uid);
    return skin ? skin->_skinSite : std::string();
  };
}

}  // namespace tiptoe
