#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleBase.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

/// One level of one skill.
/// Read from "Json/TableSkillInfo"; fields in declaration order are the JSON keys.
class TableSkillInfoData : public DataModuleBase {
 public:
  /// the row key
  int ID = 0;
  /// ESkillType the row belongs to
  int SkillType = 0;
  /// the skill level (1, 2, ...) the row describes
  int SkillLevel = 0;
  /// cool-down in seconds for a button skill, bonus fraction for a passive one
  float SkillParam = 0.0f;
  /// coins that raise the skill from this level to the next
  int UpgradeCost = 0;

  static constexpr std::string_view ResourceName = "TableSkillInfo";
  /// The table, read on the first call and cached for the process; null
  /// with the reason in `error` when its file is missing or does not read.
  static const DataTable<TableSkillInfoData>* loadAllData(std::string* error = nullptr);
  /// Forgets the cached table (test reset only).
  static void ClearCache();
  /// The fields in declaration order, for the table reader.
  static std::span<const FieldBinding> Fields();
};

}  // namespace DataModule
