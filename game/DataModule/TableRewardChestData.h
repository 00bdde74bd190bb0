#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleBase.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

/// Row n: the n-th chest room.
/// Read from "Json/TableRewardChest"; fields in declaration order are the JSON keys.
class TableRewardChestData : public DataModuleBase {
 public:
  /// the row key
  int ID = 0;
  /// TableRewardDrop IDs, one per chest, in the order the chests are opened
  std::vector<int> ChestList;

  static constexpr std::string_view ResourceName = "TableRewardChest";
  /// The table, read on the first call and cached for the process; null
  /// with the reason in `error` when its file is missing or does not read.
  static const DataTable<TableRewardChestData>* loadAllData(std::string* error = nullptr);
  /// Forgets the cached table (test reset only).
  static void ClearCache();
  /// The fields in declaration order, for the table reader.
  static std::span<const FieldBinding> Fields();
};

}  // namespace DataModule
