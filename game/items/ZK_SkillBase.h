#pragma once
// One skill: its table definition, its per-level numbers, and the player's
// level and remaining cool-down, which live in the archive's skill list (the
// record at this skill's table position) so a cool-down carries across levels
// and restarts. Active skills run a cool-down of `_curParam` seconds after a
// use; passive ones stay Disable and act through the system's bonuses.
#include <map>
#include <string>

#include "game/DataModule/TableSkillData.h"
#include "game/DataModule/TableSkillInfoData.h"
#include "game/data/SSkillArchiveInfo.h"
#include "game/items/ESkillState.h"
#include "game/items/ESkillType.h"

namespace tiptoe {

class ZK_SkillBase {
 public:
  virtual ~ZK_SkillBase() = default;

  /// The in-level button was pressed.
  virtual void UseSkill() {}
  /// The item this skill started has done its work.
  virtual void UseSkillSuccessed() {}

  /// Set-up from the skill row, with the archive record at `recordIndex` of
  /// the archive's skill list and the player's current level index.
  void Init1(const DataModule::TableSkillData& row, int recordIndex, int levelValue);
  /// One level row of this skill, keyed by its SkillLevel.
  void AddData(const DataModule::TableSkillInfoData& row);
  /// Numbers of the current level (and of the next, unless at the top).
  void RefreshInfo();

  /// Seconds of cool-down left (0: ready).
  float CoolDown() const { return Record()._coolDown; }
  ESkillState SkillState() const { return _skillState; }
  /// Entering CoolDown starts the full cool-down and saves the archive.
  void SetSkillState(ESkillState value);
  /// Ready now; saves the archive.
  void ClearCoolDown();
  /// Unlocks the skill once the player's level index has passed its unlock level.
  void CheckUnlockSkill();
  /// One level up, paying its cost when `isSpend`; false (nothing changes) at
  /// the top level or without the coins. Ends a running cool-down.
  bool UpgradeSkill(bool isSpend);
  /// The cool-down clock.
  void DoUpdate(float dt);

  /// This skill's record in the archive (made if the archive lost its list).
  SSkillArchiveInfo& Record() const;

  ESkillType _skillType = ESkillType::None;
  /// Resource path of the icon sprite ("Image/Icon/Skill/" + SkillIcon).
  std::string _icon;
  bool _isActiveSkill = false;
  int _unlockLevel = 0;
  /// Text IDs of the name and the two description lines; the texts are
  /// looked up when shown, so they follow a change of language.
  int _skillName = -1;
  int _des1 = -1;
  int _des2 = -1;
  std::string SkillName() const;
  std::string Des1() const;
  std::string Des2() const;

  int _skillLevel = 1;
  float _curParam = 0;
  float _nextParam = 0;
  int _cost = 0;
  bool _isUnlock = false;
  bool _isMax = false;

  std::map<int, DataModule::TableSkillInfoData> _skillDataList;
  /// Position of this skill's record in the archive's skill list.
  int _recordIndex = 0;
  ESkillState _skillState = ESkillState::Disable;
};

}  // namespace tiptoe
