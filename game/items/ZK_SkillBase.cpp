/*
 * Keeps one skill's numbers and state in step with its record in the player's archive. Init1 fills
 * the object from a table row and that record, AddData then collects the level rows, and
 * RefreshInfo picks the current level's numbers out of them, so the three have to run in that
 * order. From then on _skillState gates the clock: DoUpdate counts the record's seconds down only
 * in CoolDown and turns the skill Usable when they run out. Level and remaining seconds live in
 * the record, so changes to them are followed by SaveArchive.
 */
#include "game/items/ZK_SkillBase.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/GameScreens.h"
#include "game/data/ZK_CoreData.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/level/ZK_SceneManager.h"
#include "game/localization/LanguageMgr.h"

namespace tiptoe {

namespace {
std::string Text(int id) { return LanguageMgr::GetInstance()->ShowText(id); }

void SaveArchive() { ZK_CoreData::instance()->SaveData(); }

/// The player's current main-line level index: the catalogue's record once it runs, else the archive's.
int CurLevelIndex() {
  if (ZK_SceneManager* scene = ZK_SceneManager::existing()) return scene->_archiveInfo._curLevelIndex;
  const auto& unlock = ZK_CoreData::instance()->_archivedData._levelUnlockInfo;
  return unlock ? unlock->_curLevelIndex : 0;
}
}  // namespace

std::string ZK_SkillBase::SkillName() const { return Text(_skillName); }
std::string ZK_SkillBase::Des1() const { return Text(_des1); }
std::string ZK_SkillBase::Des2() const { return Text(_des2); }

// Creates the list or lengthens it as needed, so a short archive still yields a record. The
// reference points into a vector: a later call for a higher index may resize it and leave the
// reference dangling.
SSkillArchiveInfo& ZK_SkillBase::Record() const {
  auto& list = ZK_CoreData::instance()->_archivedData._skillArchiveInfoList;
  if (!list) list.emplace();
  if (static_cast<int>(list->size()) <= _recordIndex) list->resize(_recordIndex + 1);
  return (*list)[_recordIndex];
}

void ZK_SkillBase::Init1(const DataModule::TableSkillData& row, int recordIndex, int levelValue) {
  _skillType = static_cast<ESkillType>(row.SkillType);
  _isActiveSkill = row.IsActiveSkill;
  _unlockLevel = row.UnlockLevel;
  _icon = "Image/Icon/Skill/" + row.SkillIcon;
  if (!Resources::Exists(_icon, ".png")) Log::Error("~~~资源获取失败 " + _icon);
  _skillName = row.SkillName;
  _des1 = row.Describe1;
  _des2 = row.Describe2;

  _skillDataList.clear();
  _recordIndex = recordIndex;
  const SSkillArchiveInfo& record = Record();
  _skillLevel = record._level;
  // A cool-down interrupted by quitting resumes at the next start.
  if (!_isActiveSkill)
    _skillState = ESkillState::Disable;
  else
    _skillState = record._coolDown <= 0 ? ESkillState::Usable : ESkillState::CoolDown;
  // The same as _unlockLevel <= levelValue: at level index 4 a skill with unlock level 4 is open
  // (4 < 5) and one with 5 is still locked.
  _isUnlock = _unlockLevel < levelValue + 1;
  if (ZK_SceneManager* scene = ZK_SceneManager::existing())
    scene->CalculateGuide(static_cast<int>(_skillType), _unlockLevel);
}

void ZK_SkillBase::AddData(const DataModule::TableSkillInfoData& row) { _skillDataList[row.SkillLevel] = row; }

void ZK_SkillBase::RefreshInfo() {
  auto current = _skillDataList.find(_skillLevel);
  if (current == _skillDataList.end()) {
    // A content fault the table checks should catch; the skill stays at its last numbers and cannot be raised.
    Log::Error("TableSkillInfo has no level " + std::to_string(_skillLevel) + " of skill type " +
               std::to_string(static_cast<int>(_skillType)));
    _isMax = true;
    return;
  }
  _curParam = current->second.SkillParam;
  _cost = current->second.UpgradeCost;
  auto next = _skillDataList.find(_skillLevel + 1);
  // The missing next row also counts as the top, so a gap in the level rows stops upgrades there.
  // At the top _nextParam keeps its previous value.
  _isMax = _skillLevel >= static_cast<int>(_skillDataList.size()) || next == _skillDataList.end();
  if (!_isMax) _nextParam = next->second.SkillParam;
}

void ZK_SkillBase::SetSkillState(ESkillState value) {
  // Setting CoolDown again while it is running therefore does not restart the seconds.
  if (value == _skillState) return;
  if (value == ESkillState::CoolDown) {
    Record()._coolDown = _curParam;
    SaveArchive();
  }
  _skillState = value;
}

void ZK_SkillBase::ClearCoolDown() {
  Record()._coolDown = 0;
  SaveArchive();
}

void ZK_SkillBase::CheckUnlockSkill() {
  if (_unlockLevel >= CurLevelIndex() + 1 || _isUnlock) return;
  _isUnlock = true;
  ClearCoolDown();
  ZK_SkillSystem::instance()->_showSkillRed = true;
  Log::Info(std::string("~~~skill ") + SkillTypeName(_skillType) + " unlocked");
}

bool ZK_SkillBase::UpgradeSkill(bool isSpend) {
  // Both refusals come before the first change, so a false result leaves coins, level and
  // cool-down untouched.
  if (_isMax) return false;
  if (isSpend) {
    ZK_CoreData* data = ZK_CoreData::instance();
    if (data->MoneyNumber() < _cost) return false;
    data->AddMoneyNumber(-_cost, true);
  }
  SSkillArchiveInfo& record = Record();
  record._level += 1;
  _skillLevel = record._level;
  // The state is set directly, not through SetSkillState, and the single SaveArchive below stores
  // the new level and the cleared seconds together.
  if (_skillState == ESkillState::CoolDown) {
    _skillState = ESkillState::Usable;
    record._coolDown = 0;
  }
  RefreshInfo();
  SaveArchive();
  GameScreens::Get().CB_RefreshGetItem();
  Log::Info(std::string("~~~skill ") + SkillTypeName(_skillType) + " upgraded to level " +
            std::to_string(_skillLevel));
  return true;
}

void ZK_SkillBase::DoUpdate(float dt) {
  if (_skillState != ESkillState::CoolDown) return;
  SSkillArchiveInfo& record = Record();
  if (record._coolDown <= 0) return;
  // Kept for the whole-second test: from 5.01 to 4.99 the rounded-up value drops from 6 to 5 and
  // the archive is written, from 4.99 to 4.97 it stays 5 and nothing is.
  const float before = record._coolDown;
  record._coolDown -= dt;
  if (record._coolDown > 0) {
    // Written once per whole second run down, so a restart resumes within a
    // second of where the player quit rather than at the last unrelated save.
    if (std::ceil(record._coolDown) != std::ceil(before)) SaveArchive();
    return;
  }
  record._coolDown = 0;
  _skillState = ESkillState::Usable;
  SaveArchive();
  Log::Info(std::string("~~~skill ") + SkillTypeName(_skillType) + " ready");
}

}  // namespace tiptoe
