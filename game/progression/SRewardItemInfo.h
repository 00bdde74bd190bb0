#pragma once
// One row of TableRewardItem: a reward the chest room can deal.
#include "game/progression/SRewardData.h"

namespace tiptoe {

struct SRewardItemInfo {
  /// The row ID.
  int _id = 0;
  SRewardData _rewardData;
  /// A rank, lower is better: the room's best reward is its lowest. It does not weigh the draw.
  int _weight = 0;
};

}  // namespace tiptoe
