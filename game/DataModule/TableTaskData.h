#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleBase.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

/// One task, listed in file order.
/// Read from "Json/TableTask"; fields in declaration order are the JSON keys.
class TableTaskData : public DataModuleBase {
 public:
  /// the row key
  int ID = 0;
  /// the task's identity; finished tasks are stored by it
  int Uid = 0;
  /// text ID of the description
  int TaskDescription = 0;
  /// ETaskType
  int TaskType = 0;
  /// target count that completes the task
  int TaskTargetParam = 0;
  /// ERewardType of the reward
  int RewardType = 0;
  /// its value
  int RewardValue = 0;

  static constexpr std::string_view ResourceName = "TableTask";
  /// The table, read on the first call and cached for the process; null
  /// with the reason in `error` when its file is missing or does not read.
  static const DataTable<TableTaskData>* loadAllData(std::string* error = nullptr);
  /// Forgets the cached table (test reset only).
  static void ClearCache();
  /// The fields in declaration order, for the table reader.
  static std::span<const FieldBinding> Fields();
};

}  // namespace DataModule
