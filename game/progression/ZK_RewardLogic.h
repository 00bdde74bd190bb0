#pragma once
// Pays rewards: the one way anything outside a level hands out coins, skins or trails.
#include "game/core/Singleton.h"
#include "game/progression/SRewardData.h"

namespace tiptoe {

class ZK_RewardLogic : public Singleton<ZK_RewardLogic> {
 public:
  /// Coins are added (the shown count catches up with an effect); a skin or
  /// trail is unlocked and worn, and one already owned pays nothing. `rate` is unused.
  void RewardSettlement(const SRewardData& data, int rate = 1);
};

}  // namespace tiptoe
