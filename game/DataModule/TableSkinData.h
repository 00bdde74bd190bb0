#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleBase.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

/// One skin of the agent.
/// Read from "Json/TableSkin"; fields in declaration order are the JSON keys.
class TableSkinData : public DataModuleBase {
 public:
  /// the row key
  int ID = 0;
  /// the skin's identity everywhere else (archive, rewards, chapters)
  int Uid = 0;
  /// EUnlockType: how the skin is obtained
  int UnlockType = 0;
  /// icon file name under "Image/Icon/Skin/"
  std::string SkinIcon;
  /// character template file name under "Prefab/Character/"
  std::string SkinPrefab;
  /// second icon under "Image/Icon/Skin/", loaded and shown nowhere
  std::string BossSkin;

  static constexpr std::string_view ResourceName = "TableSkin";
  /// The table, read on the first call and cached for the process; null
  /// with the reason in `error` when its file is missing or does not read.
  static const DataTable<TableSkinData>* loadAllData(std::string* error = nullptr);
  /// Forgets the cached table (test reset only).
  static void ClearCache();
  /// The fields in declaration order, for the table reader.
  static std::span<const FieldBinding> Fields();
};

}  // namespace DataModule
