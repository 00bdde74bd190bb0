/*
 * Builds a reward and takes its icon from the reward, skin or trail system according to the kind.
 */
#include "game/progression/SRewardData.h"

#include "game/progression/ZK_RewardSystem.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/progression/ZK_TrailingSystem.h"

namespace tiptoe {

SRewardData::SRewardData(ERewardType type, int value) : _rewardType(type), _rewardValue(value) {
  switch (type) {
    case ERewardType::Gold:
      _rewardSprite = ZK_RewardSystem::instance()->_iconGold;
      break;
    case ERewardType::Skin:
      if (const SSkinInfo* skin = ZK_SkinSystem::instance()->GetSkinInfo(value)) _rewardSprite = skin->_icon;
      break;
    case ERewardType::Trailing:
      if (const STrailingInfo* trail = ZK_TrailingSystem::instance()->GetTrailingInfo(value))
        _rewardSprite = trail->_icon;
      break;
  }
}

// The cast accepts a number outside the enum: it matches no case above, so the icon stays null,
// and RewardSettlement later logs it and pays nothing.
SRewardData::SRewardData(int type, int value) : SRewardData(static_cast<ERewardType>(type), value) {}

}  // namespace tiptoe
