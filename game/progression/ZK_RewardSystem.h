#pragma once
// The reward tables and the chest room. Three keys after a main-line level
// open a room of nine chests whose rewards are dealt when the room opens;
// each chest costs a key and pays the next dealt reward, whichever cell is tapped.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/core/Mono_Singleton.h"
#include "game/progression/SRewardItemInfo.h"

namespace tiptoe {

class ZK_RewardSystem : public Mono_Singleton<ZK_RewardSystem> {
  TIPTOE_COMPONENT(ZK_RewardSystem)

 public:
  /// Drop group dealt instead of a skin group whose skins are all unlocked.
  static constexpr int kFallbackDropGroup = 100;

  /// Builds the three maps from the tables. Once, after the skin system.
  void Init();
  /// Opens the next chest room (the screen calls it each time it is shown): the room counter
  /// rises and the room's rewards are dealt.
  void InitNewRewardList();
  /// Pays the next dealt reward and takes a key; null when the room has no more rewards.
  const SRewardItemInfo* OpenOneChest();
  /// One item of a drop group, drawn with equal chance per listed ID; null for an unknown group.
  const SRewardItemInfo* GetRewardItemWithDropID(int id);
  /// The entry rule of the chest room after a won level: three keys held and a room left.
  bool CanEnterChestRoom() const;

  void Awake() override;

  // Icons of coins and of the five item kinds; the content may name other files.
  std::string _iconGoldPath = "Image/Icon/Reward/Gold";
  std::string _iconGunPath = "Image/Icon/Skill/Skill_Gun";
  std::string _iconReducerPath = "Image/Icon/Skill/Skill_Reducer";
  std::string _iconPotionPath = "Image/Icon/Skill/Skill_Potion";
  std::string _iconShoePath = "Image/Icon/Skill/Skill_Shoe";
  std::string _iconBagPath = "Image/Icon/Skill/Skill_Briefcase";
  std::shared_ptr<Texture> _iconGold, _iconGun, _iconReducer, _iconPotion, _iconShoe, _iconBag;

  std::map<int, SRewardItemInfo> _rewardItemList;
  std::map<int, std::vector<int>> _rewardDropList;
  std::map<int, std::vector<int>> _rewardChestList;
  int _currOpenChestNumber = 0;
  const SRewardItemInfo* _bestReward = nullptr;
  std::vector<const SRewardItemInfo*> _currRewardItemList;

 private:
  void LoadIcons();
  void ParseTable();
  const SRewardItemInfo* PickFrom(const std::vector<int>& itemIDs, int dropID);
  bool _iconsLoaded = false;
};

}  // namespace tiptoe
