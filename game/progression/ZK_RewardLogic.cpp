/*
 * Routes a reward by its kind to the coin balance, the skins or the trails, which keep their own
 * records.
 */
#include "game/progression/ZK_RewardLogic.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/ZK_CoreData.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/progression/ZK_TrailingSystem.h"

namespace tiptoe {

void ZK_RewardLogic::RewardSettlement(const SRewardData& data, int /*rate*/) {
  switch (data._rewardType) {
    case ERewardType::Gold:
      ZK_CoreData::instance()->AddMoneyNumber(data._rewardValue, true);
      return;
    case ERewardType::Skin:
      ZK_SkinSystem::instance()->UnlockSkin(data._rewardValue);
      return;
    case ERewardType::Trailing:
      ZK_TrailingSystem::instance()->UnlockTrailing(data._rewardValue);
      return;
  }
  // Each case returns, so only a kind outside the three gets here, such as a table number cast to
  // the enum.
  Log::Error("~~~reward of unknown kind " + std::to_string(static_cast<int>(data._rewardType)) + " paid nothing");
}

}  // namespace tiptoe
