/*
 * Builds the skill list from two tables and the archive, then passes calls on to the skills by
 * type. Init makes one object per skill row, sorts them by unlock level, hands out the level rows
 * and only then lets each skill pick its current numbers. Afterwards lookups go through GetSkill,
 * which returns null for a type the tables lack, and the callers here turn that into no action,
 * false or a neutral factor. Unlocking through UnlockSkill also raises the _showSkillRed flag.
 */
#include "game/items/ZK_SkillSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/DataModule/TableSkillData.h"
#include "game/DataModule/TableSkillInfoData.h"
#include "game/data/ZK_CoreData.h"
#include "game/items/ZK_Skill_Briefcase.h"
#include "game/items/ZK_Skill_Gun.h"
#include "game/items/ZK_Skill_Potion.h"
#include "game/items/ZK_Skill_Reducer.h"
#include "game/items/ZK_Skill_Shoe.h"

namespace tiptoe {

namespace {
// A type without a class of its own gets the plain base, whose UseSkill does nothing, so an
// unfamiliar table row still yields an object instead of null.
std::unique_ptr<ZK_SkillBase> MakeSkill(int skillType) {
  switch (static_cast<ESkillType>(skillType)) {
    case ESkillType::Gun: return std::make_unique<ZK_Skill_Gun>();
    case ESkillType::Reducer: return std::make_unique<ZK_Skill_Reducer>();
    case ESkillType::Potion: return std::make_unique<ZK_Skill_Potion>();
    case ESkillType::Shoe: return std::make_unique<ZK_Skill_Shoe>();
    case ESkillType::Briefcase: return std::make_unique<ZK_Skill_Briefcase>();
    case ESkillType::None: break;
  }
  return std::make_unique<ZK_SkillBase>();
}

const char* StateName(ESkillState state) {
  switch (state) {
    case ESkillState::Disable: return "Disable";
    case ESkillState::Usable: return "Usable";
    case ESkillState::CoolDown: return "CoolDown";
    case ESkillState::Await: return "Await";
  }
  return "?";
}
}  // namespace

void ZK_SkillSystem::Init() {
  // Cleared before the table is read, so a failed load leaves no skills and GetSkill returns null
  // for every type.
  _skillDic.clear();
  std::string error;
  const auto* skills = DataModule::TableSkillData::loadAllData(&error);
  if (!skills) {
    Log::Error("~~~skills unavailable: " + error);
    return;
  }
  ArchivedData_Character& archive = ZK_CoreData::instance()->_archivedData;
  auto& records = archive._skillArchiveInfoList;
  if (!records) records.emplace();
  // The list only ever grows here; records beyond the end of a shorter table are kept.
  if (records->size() < skills->Count()) records->resize(skills->Count());
  const int levelValue = archive._levelUnlockInfo ? archive._levelUnlockInfo->_curLevelIndex : 0;

  for (size_t i = 0; i < skills->Count(); ++i) {
    const DataModule::TableSkillData& row = skills->RowAt(i);
    auto skill = MakeSkill(row.SkillType);
    skill->Init1(row, static_cast<int>(i), levelValue);
    const ESkillType type = skill->_skillType;
    // The record position is the row's index, not the index in _skillDic, so a dropped repeat does
    // not shift the records of the rows after it.
    if (GetSkill(type)) {
      Log::Error("TableSkill row " + std::to_string(row.ID) + " repeats skill type " + std::to_string(row.SkillType) +
                 "; only the first is kept");
      continue;
    }
    _skillDic.emplace_back(type, std::move(skill));
  }
  // Sorting is free to move the entries because each skill already carries its own _recordIndex
  // and GetSkill searches by type.
  std::stable_sort(_skillDic.begin(), _skillDic.end(),
                   [](const auto& a, const auto& b) { return a.second->_unlockLevel < b.second->_unlockLevel; });

  // Level rows whose skill type was not built are ignored. If this table fails to load, the skills
  // stay, and RefreshInfo below logs the missing level and marks each as not upgradable.
  if (const auto* levels = DataModule::TableSkillInfoData::loadAllData(&error)) {
    for (const DataModule::TableSkillInfoData& row : *levels)
      if (ZK_SkillBase* skill = GetSkill(static_cast<ESkillType>(row.SkillType))) skill->AddData(row);
  } else {
    Log::Error("~~~skill levels unavailable: " + error);
  }
  for (auto& [type, skill] : _skillDic) {
    skill->RefreshInfo();
    Log::Info(std::string("~~~skill ") + SkillTypeName(type) + " level " + std::to_string(skill->_skillLevel) +
              (skill->_isUnlock ? " unlocked " : " locked ") + StateName(skill->SkillState()) + " cool-down " +
              std::to_string(skill->CoolDown()));
  }
}

void ZK_SkillSystem::DoUpdate(float dt) {
  for (auto& entry : _skillDic) entry.second->DoUpdate(dt);
}

void ZK_SkillSystem::Use(ESkillType type) {
  if (ZK_SkillBase* skill = GetSkill(type)) skill->UseSkill();
}

void ZK_SkillSystem::UseSkillGunSuccessed() {
  if (ZK_SkillBase* skill = GetSkill(ESkillType::Gun)) skill->UseSkillSuccessed();
}

void ZK_SkillSystem::UnlockSkill(ESkillType type) {
  ZK_SkillBase* skill = GetSkill(type);
  if (!skill) {
    Log::Error("~~~no skill of type " + std::to_string(static_cast<int>(type)) + " to unlock");
    return;
  }
  // Set without looking at the level index. The flag itself is not stored in the skill's record;
  // Init1 works it out again from the level index at the next start.
  skill->_isUnlock = true;
  skill->ClearCoolDown();
  _showSkillRed = true;
  Log::Info(std::string("~~~skill ") + SkillTypeName(type) + " unlocked");
}

void ZK_SkillSystem::CheckUnlockSkill() {
  for (auto& entry : _skillDic) entry.second->CheckUnlockSkill();
}

void ZK_SkillSystem::ResetAllSkillCD() {
  for (auto& [type, skill] : _skillDic) {
    if (!skill->_isActiveSkill) continue;
    // ClearCoolDown only zeroes the record, so the state has to be changed as well, or the skill
    // would stay in CoolDown with no seconds left to run down.
    skill->ClearCoolDown();
    if (skill->SkillState() != ESkillState::Usable) skill->SetSkillState(ESkillState::Usable);
  }
}

float ZK_SkillSystem::Bonus(ESkillType type) const {
  const ZK_SkillBase* skill = GetSkill(type);
  // A number of 0.2 gives a factor of 1.2; a locked or absent skill gives 1, which leaves the
  // multiplied value as it was.
  return skill && skill->_isUnlock ? 1 + skill->_curParam : 1.f;
}

ZK_SkillBase* ZK_SkillSystem::GetSkill(ESkillType type) const {
  for (const auto& entry : _skillDic)
    if (entry.first == type) return entry.second.get();
  return nullptr;
}

std::vector<int> ZK_SkillSystem::SkillUnlockLevels() const {
  std::vector<int> levels;
  for (const auto& entry : _skillDic) levels.push_back(entry.second->_unlockLevel);
  return levels;
}

bool ZK_SkillSystem::IsKnownAndLocked(ESkillType type) const {
  const ZK_SkillBase* skill = GetSkill(type);
  return skill && !skill->_isUnlock;
}

bool ZK_SkillSystem::IsActiveSkill(ESkillType type) const {
  const ZK_SkillBase* skill = GetSkill(type);
  return skill && skill->_isActiveSkill;
}

}  // namespace tiptoe
