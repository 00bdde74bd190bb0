#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleBase.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

/// One skill; the row order is the order of the archived skill list.
/// Read from "Json/TableSkill"; fields in declaration order are the JSON keys.
class TableSkillData : public DataModuleBase {
 public:
  /// the row key
  int ID = 0;
  /// ESkillType, the key of the skill
  int SkillType = 0;
  /// icon file name under "Image/Icon/Skill/"
  std::string SkillIcon;
  /// used by a button (otherwise it acts by itself)
  bool IsActiveSkill = false;
  /// main-line level number of the skill's guide; unlocked once it is passed
  int UnlockLevel = 0;
  /// text ID of the name
  int SkillName = 0;
  /// text ID of the first description line
  int Describe1 = 0;
  /// text ID of the second description line
  int Describe2 = 0;

  static constexpr std::string_view ResourceName = "TableSkill";
  /// The table, read on the first call and cached for the process; null
  /// with the reason in `error` when its file is missing or does not read.
  static const DataTable<TableSkillData>* loadAllData(std::string* error = nullptr);
  /// Forgets the cached table (test reset only).
  static void ClearCache();
  /// The fields in declaration order, for the table reader.
  static std::span<const FieldBinding> Fields();
};

}  // namespace DataModule
