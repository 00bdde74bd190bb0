#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleBase.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

/// Skin cost steps; loaded and looked up, read by nothing.
/// Read from "Json/TableSkinCost"; fields in declaration order are the JSON keys.
class TableSkinCostData : public DataModuleBase {
 public:
  /// the row key
  int ID = 0;
  /// coins
  int Cost = 0;

  static constexpr std::string_view ResourceName = "TableSkinCost";
  /// The table, read on the first call and cached for the process; null
  /// with the reason in `error` when its file is missing or does not read.
  static const DataTable<TableSkinCostData>* loadAllData(std::string* error = nullptr);
  /// Forgets the cached table (test reset only).
  static void ClearCache();
  /// The fields in declaration order, for the table reader.
  static std::span<const FieldBinding> Fields();
};

}  // namespace DataModule
