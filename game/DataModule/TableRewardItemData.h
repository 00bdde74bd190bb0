#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleBase.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

/// One reward item of the chest room.
/// Read from "Json/TableRewardItem"; fields in declaration order are the JSON keys.
class TableRewardItemData : public DataModuleBase {
 public:
  /// the row key
  int ID = 0;
  /// ERewardType of the reward
  int ItemType = 0;
  /// coins, skin Uid or trail ID
  int RewardValue = 0;
  /// rank: the lowest among a room's rewards is shown as its best; it does not weigh the draw
  int Weight = 0;

  static constexpr std::string_view ResourceName = "TableRewardItem";
  /// The table, read on the first call and cached for the process; null
  /// with the reason in `error` when its file is missing or does not read.
  static const DataTable<TableRewardItemData>* loadAllData(std::string* error = nullptr);
  /// Forgets the cached table (test reset only).
  static void ClearCache();
  /// The fields in declaration order, for the table reader.
  static std::span<const FieldBinding> Fields();
};

}  // namespace DataModule
