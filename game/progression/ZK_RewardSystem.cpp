/*
 * Deals and pays chest room rewards through three tables: a room lists drop groups, a group lists
 * reward items, and an item holds the reward. InitNewRewardList draws one item for each group of
 * the next room, and OpenOneChest walks the dealt list and hands each reward to ZK_RewardLogic.
 * Dealt items are pointers into _rewardItemList, so they last only until the tables are parsed
 * again. The room and key counts live in ZK_CoreData, the position within the room here.
 */
#include "game/progression/ZK_RewardSystem.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/data/ZK_CoreData.h"
#include "game/progression/ZK_RewardLogic.h"
#include "game/progression/ZK_SkinSystem.h"

namespace tiptoe {

void ZK_RewardSystem::Awake() { LoadIcons(); }

void ZK_RewardSystem::LoadIcons() {
  // Awake and Init both call this; the flag makes the second call do nothing. Init needs the icons
  // loaded before ParseTable, because coin rewards copy _iconGold when they are made.
  if (_iconsLoaded) return;
  _iconsLoaded = true;
  auto load = [](const std::string& path) { return path.empty() ? nullptr : Texture::Load(path); };
  _iconGold = load(_iconGoldPath);
  _iconGun = load(_iconGunPath);
  _iconReducer = load(_iconReducerPath);
  _iconPotion = load(_iconPotionPath);
  _iconShoe = load(_iconShoePath);
  _iconBag = load(_iconBagPath);
}

void ZK_RewardSystem::Init() {
  LoadIcons();
  ParseTable();
}

void ZK_RewardSystem::ParseTable() {
  _rewardItemList.clear();
  _rewardDropList.clear();
  _rewardChestList.clear();
  const auto& manager = *DataModule::DataModuleManager::instance();
  for (const auto& row : manager.TableRewardItemData_Dictionary()) {
    SRewardItemInfo item;
    item._id = row.ID;
    item._rewardData = SRewardData(row.ItemType, row.RewardValue);
    item._weight = row.Weight;
    _rewardItemList[row.ID] = std::move(item);
  }
  for (const auto& row : manager.TableRewardDropData_Dictionary()) _rewardDropList[row.ID] = row.DropList;
  for (const auto& row : manager.TableRewardChestData_Dictionary()) _rewardChestList[row.ID] = row.ChestList;
}

bool ZK_RewardSystem::CanEnterChestRoom() const {
  ZK_CoreData* core = ZK_CoreData::instance();
  // The stored number is that of the last room opened: with 5 rooms listed, 4 still lets the
  // player into the fifth and 5 does not.
  return core->CardNumber() >= 3 && core->OpenRewardNumber() < static_cast<int>(_rewardChestList.size());
}

void ZK_RewardSystem::InitNewRewardList() {
  _currOpenChestNumber = 0;
  ZK_CoreData* core = ZK_CoreData::instance();
  // The counter rises before the lookup, so a stored 2 deals room 3. It stays raised even when the
  // table has no such room.
  core->SetOpenRewardNumber(core->OpenRewardNumber() + 1);
  const int room = core->OpenRewardNumber();
  _currRewardItemList.clear();
  _bestReward = nullptr;

  auto chests = _rewardChestList.find(room);
  if (chests == _rewardChestList.end()) {
    Log::Error("~~~TableRewardChest has no room " + std::to_string(room) + "; the room deals nothing");
    return;
  }
  for (int dropID : chests->second) {
    const SRewardItemInfo* item = GetRewardItemWithDropID(dropID);
    // A group that yields nothing is skipped without leaving a gap, so later rewards move up and
    // the list can be shorter than the room's row.
    if (!item) continue;
    _currRewardItemList.push_back(item);
    // The strict comparison keeps the first of equal ranks: weights 3, 1, 1 make the second item
    // the best.
    if (!_bestReward || item->_weight < _bestReward->_weight) _bestReward = item;
  }
}

const SRewardItemInfo* ZK_RewardSystem::PickFrom(const std::vector<int>& itemIDs, int dropID) {
  // An empty list has no index to draw, so it is turned away before Range is called.
  if (itemIDs.empty()) return nullptr;
  const int id = itemIDs[Platform::Random().Range(0, static_cast<int>(itemIDs.size()))];
  auto it = _rewardItemList.find(id);
  if (it == _rewardItemList.end()) {
    Log::Error("~~~TableRewardDrop " + std::to_string(dropID) + " names reward item " + std::to_string(id) +
               ", which TableRewardItem does not have");
    return nullptr;
  }
  return &it->second;
}

const SRewardItemInfo* ZK_RewardSystem::GetRewardItemWithDropID(int id) {
  auto group = _rewardDropList.find(id);
  if (group == _rewardDropList.end() || group->second.empty()) {
    Log::Error("~~~TableRewardDrop has no drop group " + std::to_string(id));
    return nullptr;
  }
  const std::vector<int>& itemIDs = group->second;
  auto first = _rewardItemList.find(itemIDs.front());
  // The first item alone decides whether the group is treated as a skin group.
  if (first != _rewardItemList.end() && first->second._rewardData._rewardType == ERewardType::Skin) {
    std::vector<int> lockedIDs;
    ZK_SkinSystem* skins = ZK_SkinSystem::instance();
    for (int itemID : itemIDs) {
      auto item = _rewardItemList.find(itemID);
      if (item == _rewardItemList.end()) continue;
      const SSkinInfo* skin = skins->GetSkinInfo(item->second._rewardData._rewardValue);
      // Only locked skins stay in the draw: with 11, 12 and 13 listed and the skin of 12 owned, 11
      // and 13 share the chance. An ID listed twice is added twice and keeps its double chance.
      if (skin && skin->IsLocked()) lockedIDs.push_back(itemID);
    }
    if (!lockedIDs.empty()) return PickFrom(lockedIDs, id);
    auto fallback = _rewardDropList.find(kFallbackDropGroup);
    if (fallback == _rewardDropList.end()) {
      Log::Error("~~~TableRewardDrop has no fallback group 100");
      return nullptr;
    }
    return PickFrom(fallback->second, kFallbackDropGroup);
  }
  return PickFrom(itemIDs, id);
}

const SRewardItemInfo* ZK_RewardSystem::OpenOneChest() {
  // This also covers a room that dealt nothing, since index 0 is already past an empty list.
  if (_currOpenChestNumber < 0 || _currOpenChestNumber >= static_cast<int>(_currRewardItemList.size())) {
    Log::Error("~~~chest " + std::to_string(_currOpenChestNumber + 1) + " of this room has no reward");
    return nullptr;
  }
  const SRewardItemInfo* item = _currRewardItemList[_currOpenChestNumber];
  ZK_RewardLogic::instance()->RewardSettlement(item->_rewardData);
  ZK_CoreData* core = ZK_CoreData::instance();
  core->SetCardNumber(core->CardNumber() - 1);
  ++_currOpenChestNumber;
  return item;
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_RewardSystem, [](auto& t) {
  // The field names lack the "Path" ending of the members they set: "_iconGold" fills the path
  // string, not the texture.
  t.Field("_iconGold", &tiptoe::ZK_RewardSystem::_iconGoldPath);
  t.Field("_iconGun", &tiptoe::ZK_RewardSystem::_iconGunPath);
  t.Field("_iconReducer", &tiptoe::ZK_RewardSystem::_iconReducerPath);
  t.Field("_iconPotion", &tiptoe::ZK_RewardSystem::_iconPotionPath);
  t.Field("_iconShoe", &tiptoe::ZK_RewardSystem::_iconShoePath);
  t.Field("_iconBag", &tiptoe::ZK_RewardSystem::_iconBagPath);
})
