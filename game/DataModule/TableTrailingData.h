#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleBase.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

/// One trail.
/// Read from "Json/TableTrailing"; fields in declaration order are the JSON keys.
class TableTrailingData : public DataModuleBase {
 public:
  /// the row key
  int ID = 0;
  /// icon file name under "Image/Icon/Trailing/"
  std::string TrailingIcon;
  /// effect template file name under "Prefab/Effect/"
  std::string TrailingPrefab;
  /// text ID of the name
  int Name = 0;
  /// EUnlockType: how the trail is obtained
  int UnlockType = 0;

  static constexpr std::string_view ResourceName = "TableTrailing";
  /// The table, read on the first call and cached for the process; null
  /// with the reason in `error` when its file is missing or does not read.
  static const DataTable<TableTrailingData>* loadAllData(std::string* error = nullptr);
  /// Forgets the cached table (test reset only).
  static void ClearCache();
  /// The fields in declaration order, for the table reader.
  static std::span<const FieldBinding> Fields();
};

}  // namespace DataModule
