#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleBase.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

/// One drop group (row 100 is the fallback group).
/// Read from "Json/TableRewardDrop"; fields in declaration order are the JSON keys.
class TableRewardDropData : public DataModuleBase {
 public:
  /// the row key
  int ID = 0;
  /// TableRewardItem IDs, one drawn with equal chance (repeat an ID to raise its chance)
  std::vector<int> DropList;

  static constexpr std::string_view ResourceName = "TableRewardDrop";
  /// The table, read on the first call and cached for the process; null
  /// with the reason in `error` when its file is missing or does not read.
  static const DataTable<TableRewardDropData>* loadAllData(std::string* error = nullptr);
  /// Forgets the cached table (test reset only).
  static void ClearCache();
  /// The fields in declaration order, for the table reader.
  static std::span<const FieldBinding> Fields();
};

}  // namespace DataModule
