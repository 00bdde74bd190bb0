#pragma once
// One reward: a kind, a value and the icon that shows it. The icon is looked
// up when the reward is made, so a skin or trail reward must be made after the
// skin or trail list has been built, and its value must name one of them.
#include <memory>

#include "engine/render/Texture.h"
#include "game/progression/ERewardType.h"

namespace tiptoe {

struct SRewardData {
  ERewardType _rewardType = ERewardType::Gold;
  /// Coins, skin Uid or trail ID.
  int _rewardValue = 0;
  /// Null when the kind has no icon or the named skin or trail is unknown.
  std::shared_ptr<Texture> _rewardSprite;

  SRewardData() = default;
  SRewardData(ERewardType type, int value);
  /// The kind as the tables store it.
  SRewardData(int type, int value);
};

}  // namespace tiptoe
