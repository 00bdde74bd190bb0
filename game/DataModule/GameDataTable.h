#pragma once
// Lookups by row ID over the loaded tables. Each returns null when the table
// has no such row (or the tables are not loaded); the caller decides what that
// means, since most callers use IDs the tables are built to contain.
#include <string>

#include "game/DataModule/DataTable.h"
#include "game/DataModule/TableChapterData.h"
#include "game/DataModule/TableGlobalVariableData.h"
#include "game/DataModule/TableLevelData.h"
#include "game/DataModule/TableLevelOrderData.h"
#include "game/DataModule/TablePlotPackageData.h"
#include "game/DataModule/TableSignInData.h"
#include "game/DataModule/TableSkillData.h"
#include "game/DataModule/TableSkillInfoData.h"
#include "game/DataModule/TableSkinCostData.h"
#include "game/DataModule/TableTextData.h"

class GameDataTable {
 public:
  static const DataModule::TableTextData* GetTableTextData(int id);
  static const DataModule::TableGlobalVariableData* GetTableGlobalVariableData(int id);
  static const DataModule::TableChapterData* GetTableChapterData(int id);
  static const DataModule::TableLevelOrderData* GetTableLevelOrderData(int id);
  static const DataModule::TableSkillData* GetTableSkillData(int id);
  static const DataModule::TableSkillInfoData* GetTableSkillInfoData(int id);
  static const DataModule::TableLevelData* GetTableLevelData(int id);
  static const DataModule::TableSkinCostData* GetTableSkinCostData(int id);
  static const DataModule::TablePlotPackageData* GetTablePlotPackageData(int id);
  static const DataModule::TableSignInData* GetTableSignInData(int id);
  /// The whole text table, shared with the localization (empty when not loaded).
  static const DataModule::DataTable<DataModule::TableTextData>& GetTableTextDic();
  /// Every level is played in the one engine scene "Level1", into which its
  /// floor is instantiated; the ID does not matter.
  static std::string GetSceneName(int id);
};
