#pragma once
// Loads the seventeen configuration tables at start-up and holds one reference
// to each. The slots are bound to their record classes by name, as the tables
// were always registered: a slot "<RecordClass>_Dictionary" is served by the
// class DataModule.<RecordClass>. Here that binding is an explicit list of slot
// names and a list of record classes, joined by that rule when loading.
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include "game/DataModule/DataTable.h"
#include "game/core/Singleton.h"
#include "game/DataModule/TableChapterData.h"
#include "game/DataModule/TableGlobalVariableData.h"
#include "game/DataModule/TableLevelData.h"
#include "game/DataModule/TableLevelOrderData.h"
#include "game/DataModule/TablePlotPackageData.h"
#include "game/DataModule/TableRewardChestData.h"
#include "game/DataModule/TableRewardDropData.h"
#include "game/DataModule/TableRewardItemData.h"
#include "game/DataModule/TableSignInData.h"
#include "game/DataModule/TableSkillData.h"
#include "game/DataModule/TableSkillInfoData.h"
#include "game/DataModule/TableSkinCostData.h"
#include "game/DataModule/TableSkinData.h"
#include "game/DataModule/TableSkinDropData.h"
#include "game/DataModule/TableTaskData.h"
#include "game/DataModule/TableTextData.h"
#include "game/DataModule/TableTrailingData.h"

namespace DataModule {

/// A plain process-wide singleton: instance() creates it on first access and
/// that creation loads every table; a failed load has been logged then and is
/// reported again by LoadAllDataModule. SingletonRegistry::ResetAll deletes it
/// and empties every table cache.
class DataModuleManager : public tiptoe::Singleton<DataModuleManager> {
 public:
  ~DataModuleManager() override;
  /// Back to the state before the first instance() call, with every table
  /// cache emptied (tests only; the game never reloads).
  static void Reset();

  /// Loads all tables in slot order; does its work once and returns the same
  /// result afterwards. On failure the one error line has been logged, `error`
  /// receives it, and every slot is left empty: nothing runs on half the tables.
  bool LoadAllDataModule(std::string* error = nullptr);
  /// True after a load that read every table.
  bool IsLoaded() const { return _isLoad && _loadOk; }

  // One read-only slot per table, in the registry's order. Each is the record
  // class's own cached table (rows in file order, indexed by ID); empty until
  // a load has succeeded.
  const DataTable<TableTextData>& TableTextData_Dictionary() const;
  const DataTable<TableGlobalVariableData>& TableGlobalVariableData_Dictionary() const;
  const DataTable<TableChapterData>& TableChapterData_Dictionary() const;
  const DataTable<TableLevelOrderData>& TableLevelOrderData_Dictionary() const;
  const DataTable<TableLevelData>& TableLevelData_Dictionary() const;
  const DataTable<TableSkinData>& TableSkinData_Dictionary() const;
  const DataTable<TableSkinDropData>& TableSkinDropData_Dictionary() const;
  const DataTable<TableSkinCostData>& TableSkinCostData_Dictionary() const;
  const DataTable<TableSkillData>& TableSkillData_Dictionary() const;
  const DataTable<TableSkillInfoData>& TableSkillInfoData_Dictionary() const;
  const DataTable<TableRewardItemData>& TableRewardItemData_Dictionary() const;
  const DataTable<TableRewardDropData>& TableRewardDropData_Dictionary() const;
  const DataTable<TableRewardChestData>& TableRewardChestData_Dictionary() const;
  const DataTable<TablePlotPackageData>& TablePlotPackageData_Dictionary() const;
  const DataTable<TableTrailingData>& TableTrailingData_Dictionary() const;
  const DataTable<TableSignInData>& TableSignInData_Dictionary() const;
  const DataTable<TableTaskData>& TableTaskData_Dictionary() const;

  /// A record class the slots can be bound to.
  struct RecordClass {
    std::string_view fullName;  ///< "DataModule.TableSkinData"
    std::type_index type;
    const void* (*load)(std::string* error);  ///< the class's loadAllData
    void (*clear)();                          ///< the class's ClearCache
  };
  enum class SlotLookup { Skipped, Found, Missing };
  /// The name rule: split `slotName` at "_"; with fewer than two pieces or an
  /// empty first piece the slot is skipped (so the manager's own "_instance"
  /// is); otherwise the class "DataModule." + first piece serves it. A missing
  /// class is logged as "<piece> Can not Find!\n 检查：...".
  static SlotLookup ResolveSlot(std::string_view slotName, const RecordClass** found);
  /// The slot names, in load order.
  static std::span<const std::string_view> SlotNames();

 private:
  friend class tiptoe::Singleton<DataModuleManager>;
  DataModuleManager();
  static void ClearAllCaches();
  struct Slot;
  static std::span<const Slot> Slots();
  static std::span<const RecordClass> RecordClasses();
  void ClearSlots();

  bool _isLoad = false;
  bool _loadOk = false;
  std::string _loadError;

  const DataTable<TableTextData>* _tableText = nullptr;
  const DataTable<TableGlobalVariableData>* _tableGlobalVariable = nullptr;
  const DataTable<TableChapterData>* _tableChapter = nullptr;
  const DataTable<TableLevelOrderData>* _tableLevelOrder = nullptr;
  const DataTable<TableLevelData>* _tableLevel = nullptr;
  const DataTable<TableSkinData>* _tableSkin = nullptr;
  const DataTable<TableSkinDropData>* _tableSkinDrop = nullptr;
  const DataTable<TableSkinCostData>* _tableSkinCost = nullptr;
  const DataTable<TableSkillData>* _tableSkill = nullptr;
  const DataTable<TableSkillInfoData>* _tableSkillInfo = nullptr;
  const DataTable<TableRewardItemData>* _tableRewardItem = nullptr;
  const DataTable<TableRewardDropData>* _tableRewardDrop = nullptr;
  const DataTable<TableRewardChestData>* _tableRewardChest = nullptr;
  const DataTable<TablePlotPackageData>* _tablePlotPackage = nullptr;
  const DataTable<TableTrailingData>* _tableTrailing = nullptr;
  const DataTable<TableSignInData>* _tableSignIn = nullptr;
  const DataTable<TableTaskData>* _tableTask = nullptr;
};

}  // namespace DataModule
