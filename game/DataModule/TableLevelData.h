#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleBase.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

/// One level floor template.
/// Read from "Json/TableLevel"; fields in declaration order are the JSON keys.
class TableLevelData : public DataModuleBase {
 public:
  /// the row key
  int ID = 0;
  /// file name of the floor template under "Level/Formal/"
  std::string LevelPrefab;

  static constexpr std::string_view ResourceName = "TableLevel";
  /// The table, read on the first call and cached for the process; null
  /// with the reason in `error` when its file is missing or does not read.
  static const DataTable<TableLevelData>* loadAllData(std::string* error = nullptr);
  /// Forgets the cached table (test reset only).
  static void ClearCache();
  /// The fields in declaration order, for the table reader.
  static std::span<const FieldBinding> Fields();
};

}  // namespace DataModule
