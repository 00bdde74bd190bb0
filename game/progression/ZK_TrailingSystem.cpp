/*
 * Keeps which trails are unlocked, which one is worn and which one is being tried, working on its
 * own copy of the archive record that HandBack passes to the core data. ParseTable builds the
 * trails and sorts them into locked and unlocked lists, so it must run before any lookup by ID. A
 * try-out changes _curTrailingInfo but not _curTrailingID, which is how StopTryOutTrailing finds
 * the way back to the worn trail.
 */
#include "game/progression/ZK_TrailingSystem.h"

#include <algorithm>
#include <string>

#include "game/DataModule/DataModuleManager.h"
#include "game/DataModule/ZK_ConstData.h"
#include "game/data/ZK_CoreData.h"
#include "game/player/ZK_Character.h"

namespace tiptoe {

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

const std::vector<int>& TryOutList() { return ZK_CoreData::_globalData.TrailingTryOutList; }

}  // namespace

void ZK_TrailingSystem::Init() {
  ZK_CoreData* core = ZK_CoreData::instance();
  auto& stored = core->_archivedData._TrailingArchiveInfo;
  if (!stored) stored = STrailingArchiveInfo{};
  _archiveInfo = *stored;
  ParseTable();
  SetCurTrailingID(_archiveInfo._curTrailingID);
  // Needed although SetCurTrailingID hands back too: that call returns early when the stored ID
  // equals the starting 0, and the IDs ParseTable added to the record would then not be passed on.
  HandBack();

  const int grantID = ZK_CoreData::_globalData.SkinOneTrailID;
  if (STrailingInfo* grant = GetTrailingInfo(grantID); grant && grant->IsLocked()) UnlockTrailing(grantID);
  // A first-start trail that the table already unlocks (kind DefaultUnlock)
  // is never "newly unlocked", so nothing would put it on: a new player
  // would walk without a trail.
  if (_curTrailingID == 0 && CheckUnlocked(grantID)) SetCurTrailingID(grantID);
}

void ZK_TrailingSystem::ParseTable() {
  _trails.clear();
  _trailOrder.clear();
  _trailingList.clear();
  _trailingUnlockList.clear();
  _trailingLockDic.clear();

  for (const auto& row : DataModule::DataModuleManager::instance()->TableTrailingData_Dictionary()) {
    auto trail = std::make_unique<STrailingInfo>();
    trail->_id = row.ID;
    trail->_nameID = row.Name;
    trail->_initialUnlockType = trail->_unlockType = static_cast<EUnlockType>(row.UnlockType);
    trail->_icon = Texture::Load(std::string(ZK_ConstData::trailingIcon) + row.TrailingIcon);
    trail->_trailingSite = std::string(ZK_ConstData::TrailingEffect) + row.TrailingPrefab;
    // The raw pointers are taken before the move below, which leaves `trail` null; they stay valid
    // because the trail itself does not move when _trails grows. If two rows share an ID, the
    // lookup keeps the first.
    _trailingList.emplace(trail->_id, trail.get());
    _trailOrder.push_back(trail.get());
    _trails.push_back(std::move(trail));
  }

  // IDs that name no trail stay stored: a later table may bring them back.
  auto& stored = _archiveInfo._trailingUnlockList;
  for (int i = static_cast<int>(stored.size()) - 1; i >= 0; --i)
    if (STrailingInfo* trail = GetTrailingInfo(stored[i])) trail->_unlockType = EUnlockType::DefaultUnlock;

  for (STrailingInfo* trail : _trailOrder) {
    // Filed under the kind from the table, because _unlockType turns into DefaultUnlock on
    // unlocking and would no longer find the right list. The lookup also creates an empty list for
    // a kind whose trails are all unlocked.
    auto& locked = _trailingLockDic[trail->_initialUnlockType];
    if (trail->IsLocked()) {
      locked.push_back(trail);
    } else {
      if (!Contains(stored, trail->_id)) stored.push_back(trail->_id);
      _trailingUnlockList.push_back(trail);
    }
  }
}

STrailingInfo* ZK_TrailingSystem::GetTrailingInfo(int id) {
  auto it = _trailingList.find(id);
  return it == _trailingList.end() ? nullptr : it->second;
}

// Does nothing without an agent or a trail, so a trail chosen before the agent exists is only
// recorded.
void ZK_TrailingSystem::ShowOnAgent(const STrailingInfo* info) {
  if (ZK_Character* agent = ZK_Character::existing(); agent && info) agent->RefreshTrailing(info->_trailingSite);
}

void ZK_TrailingSystem::SetCurTrailingID(int value) {
  if (value == _curTrailingID) return;
  _curTrailingID = value;
  _curTrailingInfo = GetTrailingInfo(value);
  ShowOnAgent(_curTrailingInfo);
  _archiveInfo._curTrailingID = value;
  HandBack();
}

bool ZK_TrailingSystem::CheckUnlocked(int id) {
  STrailingInfo* trail = GetTrailingInfo(id);
  return trail && !trail->IsLocked();
}

bool ZK_TrailingSystem::CheckCanShow(int id) const { return Contains(_archiveInfo._trailingShowList, id); }

bool ZK_TrailingSystem::TypeSkinIsAllUnlock(EUnlockType type) const {
  auto it = _trailingLockDic.find(type);
  return it == _trailingLockDic.end() || it->second.empty();
}

// Looks at the two conditions separately: the tried trail need not be the one that is still
// locked.
bool ZK_TrailingSystem::HasCanUnlock() const {
  return !TypeSkinIsAllUnlock(EUnlockType::SpecialUnlock) && !_archiveInfo._trailingShowList.empty();
}

void ZK_TrailingSystem::TryOutTrailing() {
  if (TypeSkinIsAllUnlock(EUnlockType::SpecialUnlock)) return;
  const auto& list = TryOutList();
  const int count = static_cast<int>(list.size());
  if (count == 0) return;
  int& index = _archiveInfo._tryOutIndex;
  // The stored index may not fit the present list: with 3 entries, a stored 4 starts again at 0.
  if (index < 0 || index >= count) index = 0;
  // One lap at most, so the walk ends even when nothing is locked. With the list 5, 6, 7, index 1
  // and trail 6 unlocked, the index moves to 2 and trail 7 is tried. The index then stays on that
  // trail, so another pickup offers it again until RefreshTryTrailingData moves on.
  for (int visited = 0; visited < count; ++visited) {
    const int id = list[index];
    if (STrailingInfo* trail = GetTrailingInfo(id); trail && trail->IsLocked()) {
      HandBack();
      TryOutTrailing(id);
      return;
    }
    index = (index + 1) % count;
  }
  // Every listed trail is unlocked (only unlisted special trails remain): nothing to try.
  HandBack();
}

void ZK_TrailingSystem::TryOutTrailing(int id) {
  STrailingInfo* trail = GetTrailingInfo(id);
  if (!trail) return;
  _curTryTrailingID = id;
  _curTrailingInfo = trail;
  ShowOnAgent(trail);
}

// Closes the pending try-out. Resetting the ID to -1 at the end makes a repeated call return at
// once, so the index advances once per try-out; the trail stays visible on the agent.
void ZK_TrailingSystem::RefreshTryTrailingData() {
  if (_curTryTrailingID < 0) return;
  if (!Contains(_archiveInfo._trailingShowList, _curTryTrailingID))
    _archiveInfo._trailingShowList.push_back(_curTryTrailingID);
  NextTryOutTrailingID();
  HandBack();
  _curTryTrailingID = -1;
}

void ZK_TrailingSystem::NextTryOutTrailingID() {
  const int count = static_cast<int>(TryOutList().size());
  int& index = _archiveInfo._tryOutIndex;
  // Wraps after the last entry: with 3 entries, index 2 goes to 0. The test for an empty list
  // avoids a remainder by zero.
  index = count == 0 ? 0 : (index + 1) % count;
}

void ZK_TrailingSystem::StopTryOutTrailing() {
  STrailingInfo* worn = GetTrailingInfo(_curTrailingID);
  if (_curTrailingInfo == worn) return;
  _curTrailingInfo = worn;
  ShowOnAgent(worn);
}

// IDs that name no trail are passed over, and an empty list counts as all unlocked.
bool ZK_TrailingSystem::TryTrailingIsAllUnlocked() {
  for (int id : TryOutList())
    if (STrailingInfo* trail = GetTrailingInfo(id); trail && trail->IsLocked()) return false;
  return true;
}

void ZK_TrailingSystem::UnlockTrailing(int ID) {
  STrailingInfo* trail = GetTrailingInfo(ID);
  if (!trail) return;
  auto it = _trailingLockDic.find(trail->_initialUnlockType);
  if (it != _trailingLockDic.end() && it->second.empty()) return;
  if (!trail->IsLocked()) return;
  trail->_unlockType = EUnlockType::DefaultUnlock;
  if (Contains(_trailingUnlockList, trail)) return;
  if (it != _trailingLockDic.end()) it->second.erase(std::remove(it->second.begin(), it->second.end(), trail), it->second.end());
  _trailingUnlockList.push_back(trail);
  SetCurTrailingID(ID);
  _archiveInfo._trailingUnlockList.push_back(ID);
  // The hand-back inside SetCurTrailingID came before the ID joined the stored list, so the
  // finished record has to be passed on again here.
  HandBack();
}

void ZK_TrailingSystem::UnlockAllTrailing() {
  for (STrailingInfo* trail : _trailOrder) {
    trail->_unlockType = EUnlockType::DefaultUnlock;
    auto& locked = _trailingLockDic[trail->_initialUnlockType];
    // Removing the trail from its lock list keeps TypeSkinIsAllUnlock and HasCanUnlock correct
    // afterwards.
    locked.erase(std::remove(locked.begin(), locked.end(), trail), locked.end());
    if (!Contains(_trailingUnlockList, trail)) _trailingUnlockList.push_back(trail);
    if (!Contains(_archiveInfo._trailingUnlockList, trail->_id)) _archiveInfo._trailingUnlockList.push_back(trail->_id);
  }
  HandBack();
}

void ZK_TrailingSystem::HandBack() { ZK_CoreData::instance()->RefreshTrailingInfo(_archiveInfo); }

}  // namespace tiptoe
