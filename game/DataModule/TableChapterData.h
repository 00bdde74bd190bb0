#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleBase.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

/// One chapter of the main level line; chapters follow each other in file order.
/// Read from "Json/TableChapter"; fields in declaration order are the JSON keys.
class TableChapterData : public DataModuleBase {
 public:
  /// the row key
  int ID = 0;
  /// main-line levels in the chapter
  int LevelNumber = 0;
  /// Uid of the boss skin at the exit of the last level; no such skin means no boss
  int BossSkinID = 0;

  static constexpr std::string_view ResourceName = "TableChapter";
  /// The table, read on the first call and cached for the process; null
  /// with the reason in `error` when its file is missing or does not read.
  static const DataTable<TableChapterData>* loadAllData(std::string* error = nullptr);
  /// Forgets the cached table (test reset only).
  static void ClearCache();
  /// The fields in declaration order, for the table reader.
  static std::span<const FieldBinding> Fields();
};

}  // namespace DataModule
