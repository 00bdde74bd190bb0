#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleBase.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

/// Row n: the n-th draw of the progress-skin bar (the last row serves every later draw).
/// Read from "Json/TableSkinDrop"; fields in declaration order are the JSON keys.
class TableSkinDropData : public DataModuleBase {
 public:
  /// the row key
  int ID = 0;
  /// skin Uids drawn from with probability Chance
  std::vector<int> DropSkinIDList1;
  /// skin Uids drawn from otherwise
  std::vector<int> DropSkinIDList2;
  /// probability (0..1) of drawing from list 1
  float Chance = 0.0f;

  static constexpr std::string_view ResourceName = "TableSkinDrop";
  /// The table, read on the first call and cached for the process; null
  /// with the reason in `error` when its file is missing or does not read.
  static const DataTable<TableSkinDropData>* loadAllData(std::string* error = nullptr);
  /// Forgets the cached table (test reset only).
  static void ClearCache();
  /// The fields in declaration order, for the table reader.
  static std::span<const FieldBinding> Fields();
};

}  // namespace DataModule
