/*
 * Builds the skins from the table and the stored archive, then keeps the lists, the worn skin and
 * the progress bar in step as skins are unlocked. Init has to run first: it copies the archive,
 * parses the table against that copy and puts the worn skin on. Unlocks by kind, by Uid and at a
 * discount meet in UnlockOne, which takes a skin out of its lock list and the drop pool and wears
 * it. Changes are made on the copy in _archiveInfo and reach ZK_CoreData only through HandBack.
 */
#include "game/progression/ZK_SkinSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/DataModule/ZK_ConstData.h"
#include "game/data/ZK_CoreData.h"
#include "game/player/ZK_Character.h"
#include "game/services/EAnalyticsType.h"
#include "game/services/ZK_Analytics_Logic.h"

namespace tiptoe {

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Erases every match and keeps the order of the rest. The value is held by reference while
// elements shift, so it must not refer to an element of the same list; callers pass a pointer
// variable of their own.
template <class T>
void Remove(std::vector<T>& list, const T& value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

/// Price of a random skin of a coin kind; -1 for the kinds that are not sold.
int PriceOf(EUnlockType type) {
  const auto& global = ZK_CoreData::_globalData;
  if (type == EUnlockType::CoinUnlock1) return global.SkinPrice1;
  if (type == EUnlockType::CoinUnlock2) return global.SkinPrice2;
  return -1;
}

}  // namespace

void ZK_SkinSystem::Init() {
  ZK_CoreData* core = ZK_CoreData::instance();
  auto& stored = core->_archivedData._skinArchiveInfo;
  if (!stored) stored = SSkinArchiveInfo{};
  _archiveInfo = *stored;
  ParseTable();

  // A worn skin the table no longer has would leave the agent without a look.
  int worn = _archiveInfo._curSkinID;
  if (!GetSkinInfo(worn)) {
    Log::Error("~~~skin " + std::to_string(worn) + " is not in TableSkin; wearing skin 1");
    worn = 1;
  }
  SetCurSkinID(worn);
  // Needed even after SetCurSkinID, which returns early when the worn ID equals the current one,
  // while ParseTable may already have changed the unlocked Uids in the copy.
  HandBack();

  const int grantID = ZK_CoreData::_globalData.SkinOneSkinID;
  // Takes effect only while the skin is still locked, so later starts pass over it. UnlockSkin
  // also wears the skin, replacing the one put on just above.
  if (SSkinInfo* grant = GetSkinInfo(grantID); grant && grant->IsLocked()) UnlockSkin(grantID);
}

void ZK_SkinSystem::ParseTable() {
  // The other containers hold plain pointers into _skins, which owns the objects, so they are all
  // emptied together.
  _skins.clear();
  _skinOrder.clear();
  _skinList.clear();
  _skinUnlockList.clear();
  _skinLockDic.clear();
  _skinDropList.clear();

  const auto& manager = *DataModule::DataModuleManager::instance();
  for (const auto& row : manager.TableSkinData_Dictionary()) {
    auto skin = std::make_unique<SSkinInfo>();
    skin->_uid = row.Uid;
    skin->_initialUnlockType = skin->_unlockType = static_cast<EUnlockType>(row.UnlockType);
    skin->_icon = Texture::Load(std::string(ZK_ConstData::SkinIcon) + row.SkinIcon);
    skin->_skinSite = std::string(ZK_ConstData::CharacterPrefab) + row.SkinPrefab;
    skin->_bossIcon = Texture::Load(std::string(ZK_ConstData::SkinIcon) + row.BossSkin);
    // The map is filled first because it detects a repeated Uid: on a duplicate, the new object is
    // dropped before any list points to it.
    if (!_skinList.emplace(skin->_uid, skin.get()).second) {
      Log::Error("~~~TableSkin: Uid " + std::to_string(skin->_uid) + " is listed twice; the later row is ignored");
      continue;
    }
    // The plain pointer must be taken before the move on the next line, which leaves `skin` null.
    _skinOrder.push_back(skin.get());
    _skins.push_back(std::move(skin));
  }

  // Last to first, so erasing a Uid that names no skin keeps the walk simple.
  auto& stored = _archiveInfo._skinUnlockList;
  for (int i = static_cast<int>(stored.size()) - 1; i >= 0; --i) {
    if (SSkinInfo* skin = GetSkinInfo(stored[i]))
      skin->_unlockType = EUnlockType::DefaultUnlock;
    else
      stored.erase(stored.begin() + i);
  }

  for (SSkinInfo* skin : _skinOrder) {
    // Creates the kind's entry even when this skin is unlocked, so a fully unlocked kind has an
    // empty list. The initial kind is the key because _unlockType is overwritten on unlocking.
    auto& locked = _skinLockDic[skin->_initialUnlockType];
    if (skin->IsLocked()) {
      locked.push_back(skin);
    } else {
      if (!Contains(stored, skin->_uid)) stored.push_back(skin->_uid);
      _skinUnlockList.push_back(skin);
    }
  }

  const auto& drops = manager.TableSkinDropData_Dictionary();
  // The row count serves as the key of the last row, so the keys are expected to run up to that
  // count. Without such a row the pool stays empty.
  if (const auto* last = drops.Find(static_cast<int>(drops.Count()))) {
    AppendLocked(last->DropSkinIDList1, _skinDropList);
    AppendLocked(last->DropSkinIDList2, _skinDropList);
  }
}

// With Uids 3, 5, 3 and skin 5 unlocked, only skin 3 is added, and once; Uids missing from the
// table are skipped too.
void ZK_SkinSystem::AppendLocked(const std::vector<int>& uids, std::vector<SSkinInfo*>& out) const {
  for (int uid : uids) {
    auto it = _skinList.find(uid);
    if (it == _skinList.end() || !it->second->IsLocked() || Contains(out, it->second)) continue;
    out.push_back(it->second);
  }
}

SSkinInfo* ZK_SkinSystem::GetSkinInfo(int id) {
  auto it = _skinList.find(id);
  return it == _skinList.end() ? nullptr : it->second;
}

SSkinInfo* ZK_SkinSystem::GetSkinByUID(int uid) {
  for (SSkinInfo* skin : _skinOrder)
    if (skin->_uid == uid) return skin;
  return nullptr;
}

void ZK_SkinSystem::SetCurSkinID(int value) {
  if (value == _curSkinID) return;
  _curSkinID = value;
  _curSkinInfo = GetSkinInfo(value);
  // The agent passes the change on to its mirror partner.
  if (ZK_Character* agent = ZK_Character::existing(); agent && _curSkinInfo)
    agent->RefreshSkin(_curSkinInfo->_skinSite, static_cast<int>(_curSkinInfo->_initialUnlockType));
  _archiveInfo._curSkinID = value;
  HandBack();
}

bool ZK_SkinSystem::TypeSkinIsAllUnlock(EUnlockType type) const {
  auto it = _skinLockDic.find(type);
  return it == _skinLockDic.end() || it->second.empty();
}

bool ZK_SkinSystem::IsShowRemind() const {
  int cheapest = -1;
  for (EUnlockType type : {EUnlockType::CoinUnlock1, EUnlockType::CoinUnlock2}) {
    auto it = _skinLockDic.find(type);
    if (it == _skinLockDic.end() || it->second.empty()) continue;
    const int price = PriceOf(type);
    // The value -1 means no price found yet. With both kinds locked at 500 and 800, 600 coins are
    // enough; once the 500 kind is sold out, they are not.
    if (cheapest < 0 || price < cheapest) cheapest = price;
  }
  return cheapest >= 0 && ZK_CoreData::instance()->MoneyNumber() >= cheapest;
}

void ZK_SkinSystem::AddSkinProgress() {
  if (_skinDropList.empty()) return;
  float& progress = _archiveInfo._SkinProgress;
  // A bar at 0.8 with a step of 0.3 stops at 1.0 instead of carrying 0.1 over.
  progress = std::clamp(progress + ZK_CoreData::_globalData.AddSkinProgress, 0.0f, 1.0f);
  HandBack();
}

void ZK_SkinSystem::ResetSkinProgress() {
  _archiveInfo._SkinProgress = 0;
  HandBack();
}

SSkinInfo* ZK_SkinSystem::GetDropSkinInfo() {
  // Each call moves on one row, also when the pool is empty, so calling this just to look at the
  // offer changes later draws.
  _archiveInfo._SkinDropIndex += 1;
  if (_skinDropList.empty()) {
    _curDropSkinInfo = nullptr;
    HandBack();
    return nullptr;
  }
  const auto& drops = DataModule::DataModuleManager::instance()->TableSkinDropData_Dictionary();
  const int rows = static_cast<int>(drops.Count());
  // With 5 rows, the sixth draw steps back to 5, so the last row repeats from then on.
  if (_archiveInfo._SkinDropIndex > rows) _archiveInfo._SkinDropIndex = rows;

  std::vector<SSkinInfo*> candidates;
  if (const auto* row = drops.Find(_archiveInfo._SkinDropIndex)) {
    const float r = Platform::Random().Value();
    // A Chance of 0.7 picks the first list for a draw of 0.4 and the second for 0.9. Either may
    // yield nothing if its skins are already unlocked, hence the fallback below.
    AppendLocked(r <= row->Chance ? row->DropSkinIDList1 : row->DropSkinIDList2, candidates);
  }
  if (candidates.empty()) {
    if (const auto* last = drops.Find(rows)) {
      AppendLocked(last->DropSkinIDList1, candidates);
      AppendLocked(last->DropSkinIDList2, candidates);
    }
  }
  // The pool is drawn from the last row, so a pool skin is always among the
  // fallback's candidates; an empty list here means inconsistent tables.
  if (candidates.empty()) {
    Log::Error("~~~TableSkinDrop: no locked skin to offer although the drop pool holds one");
    _curDropSkinInfo = nullptr;
    HandBack();
    return nullptr;
  }
  // Avoids offering the same skin twice running. A sole candidate is kept, and as AppendLocked
  // admits no duplicates, at least one remains to choose from.
  if (candidates.size() > 1 && _lastRandomSkin) Remove(candidates, _lastRandomSkin);

  SSkinInfo* chosen = candidates[Platform::Random().Range(0, static_cast<int>(candidates.size()))];
  _curDropSkinInfo = _lastRandomSkin = chosen;
  HandBack();
  return chosen;
}

void ZK_SkinSystem::UnlockOne(SSkinInfo* skin) {
  skin->_unlockType = EUnlockType::DefaultUnlock;
  // Stops a second unlock from listing the Uid twice, sending another event or changing the worn
  // skin.
  if (Contains(_skinUnlockList, skin) || !GetSkinInfo(skin->_uid)) return;
  Remove(_skinLockDic[skin->_initialUnlockType], skin);
  _skinUnlockList.push_back(skin);
  // This hands the archive back before the new Uid is in it, so the caller must call HandBack
  // again afterwards or the unlock is not passed on.
  SetCurSkinID(skin->_uid);
  _archiveInfo._skinUnlockList.push_back(skin->_uid);
  ZK_Analytics_Logic::instance()->SendLogEvent(EAnalyticsType::UnlockSkin, static_cast<int>(_skinUnlockList.size()) - 2);
  Remove(_skinDropList, skin);
}

SSkinInfo* ZK_SkinSystem::UnlockSkin(EUnlockType type, bool isSpend) {
  auto it = _skinLockDic.find(type);
  // Checked before any payment, so coins are not taken when the kind has nothing left to unlock.
  if (it == _skinLockDic.end() || it->second.empty()) return nullptr;
  if (isSpend) {
    const int price = PriceOf(type);
    ZK_CoreData* core = ZK_CoreData::instance();
    if (price < 0 || core->MoneyNumber() < price) return nullptr;
    core->AddMoneyNumber(-price, false);
  }
  const auto& locked = it->second;
  // The pointer is copied out because UnlockOne erases it from this same list.
  SSkinInfo* chosen = locked[Platform::Random().Range(0, static_cast<int>(locked.size()))];
  UnlockOne(chosen);
  HandBack();
  return chosen;
}

void ZK_SkinSystem::UnlockSkin(int skinID) {
  SSkinInfo* skin = GetSkinInfo(skinID);
  if (!skin || !skin->IsLocked()) return;
  UnlockOne(skin);
  HandBack();
}

bool ZK_SkinSystem::UnlockSkinInDisCount(int skinID) {
  SSkinInfo* skin = GetSkinInfo(skinID);
  if (!skin) return false;
  // Reads the current kind, not the initial one: an unlocked skin has DefaultUnlock, which has no
  // price, so it cannot be bought again.
  const int price = PriceOf(skin->_unlockType);
  if (price < 0) return false;
  // Kept in float, as the table holds it: 0.35 x 1000 rounds to 350 there,
  // where a double product would land just under it.
  const float exact = ZK_CoreData::_globalData.SkinDiscount * static_cast<float>(price);
  const int cost = static_cast<int>(exact);
  ZK_CoreData* core = ZK_CoreData::instance();
  // A negative cost would add coins when it is subtracted, so it is refused.
  if (cost < 0 || core->MoneyNumber() < cost) return false;
  core->AddMoneyNumber(-cost, false);
  UnlockOne(skin);
  HandBack();
  return true;
}

// Repeats the list changes instead of calling UnlockOne, which would wear each skin in turn and
// send an event for each.
void ZK_SkinSystem::UnlockAllSkin() {
  for (SSkinInfo* skin : _skinOrder) {
    skin->_unlockType = EUnlockType::DefaultUnlock;
    Remove(_skinLockDic[skin->_initialUnlockType], skin);
    if (!Contains(_skinUnlockList, skin)) _skinUnlockList.push_back(skin);
    if (!Contains(_archiveInfo._skinUnlockList, skin->_uid)) _archiveInfo._skinUnlockList.push_back(skin->_uid);
    Remove(_skinDropList, skin);
  }
  HandBack();
}

void ZK_SkinSystem::HandBack() { ZK_CoreData::instance()->RefreshSkinInfo(_archiveInfo); }

}  // namespace tiptoe
