#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleBase.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

/// One step of the main level line, played in file order.
/// Read from "Json/TableLevelOrder"; fields in declaration order are the JSON keys.
class TableLevelOrderData : public DataModuleBase {
 public:
  /// the row key
  int ID = 0;
  /// the TableLevel row played at this step
  int LevelID = 0;
  /// the level's key-card pickups are present
  bool IsShowCard = false;
  /// the level's money boxes are present
  bool IsShowMoneyBox = false;
  /// coins paid for passing the level, before the gold bonus
  int MoneyNumber = 0;

  static constexpr std::string_view ResourceName = "TableLevelOrder";
  /// The table, read on the first call and cached for the process; null
  /// with the reason in `error` when its file is missing or does not read.
  static const DataTable<TableLevelOrderData>* loadAllData(std::string* error = nullptr);
  /// Forgets the cached table (test reset only).
  static void ClearCache();
  /// The fields in declaration order, for the table reader.
  static std::span<const FieldBinding> Fields();
};

}  // namespace DataModule
