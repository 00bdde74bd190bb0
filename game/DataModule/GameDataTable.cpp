/*
 * Thin static lookups that let the rest of the game fetch a configuration row by ID without
 * touching the table manager. Each call goes through one helper to the manager singleton, picks
 * that record class's table and searches its ID index. The class keeps no state of its own, so
 * what a lookup finds depends wholly on whether the manager's load succeeded.
 */
#include "game/DataModule/GameDataTable.h"

#include "game/DataModule/DataModuleManager.h"

using DataModule::DataModuleManager;

namespace {
// The first call may create the manager and so read every table; later calls reuse it.
const DataModuleManager& Tables() { return *DataModuleManager::instance(); }
}  // namespace

const DataModule::TableTextData* GameDataTable::GetTableTextData(int id) {
  return Tables().TableTextData_Dictionary().Find(id);
}
const DataModule::TableGlobalVariableData* GameDataTable::GetTableGlobalVariableData(int id) {
  return Tables().TableGlobalVariableData_Dictionary().Find(id);
}
const DataModule::TableChapterData* GameDataTable::GetTableChapterData(int id) {
  return Tables().TableChapterData_Dictionary().Find(id);
}
const DataModule::TableLevelOrderData* GameDataTable::GetTableLevelOrderData(int id) {
  return Tables().TableLevelOrderData_Dictionary().Find(id);
}
const DataModule::TableSkillData* GameDataTable::GetTableSkillData(int id) {
  return Tables().TableSkillData_Dictionary().Find(id);
}
const DataModule::TableSkillInfoData* GameDataTable::GetTableSkillInfoData(int id) {
  return Tables().TableSkillInfoData_Dictionary().Find(id);
}
const DataModule::TableLevelData* GameDataTable::GetTableLevelData(int id) {
  return Tables().TableLevelData_Dictionary().Find(id);
}
const DataModule::TableSkinCostData* GameDataTable::GetTableSkinCostData(int id) {
  return Tables().TableSkinCostData_Dictionary().Find(id);
}
const DataModule::TablePlotPackageData* GameDataTable::GetTablePlotPackageData(int id) {
  return Tables().TablePlotPackageData_Dictionary().Find(id);
}
const DataModule::TableSignInData* GameDataTable::GetTableSignInData(int id) {
  return Tables().TableSignInData_Dictionary().Find(id);
}
// Hands out a reference to the table itself, so callers can walk its rows in file order as well as
// search it.
const DataModule::DataTable<DataModule::TableTextData>& GameDataTable::GetTableTextDic() {
  return Tables().TableTextData_Dictionary();
}
std::string GameDataTable::GetSceneName(int /*id*/) { return "Level1"; }
