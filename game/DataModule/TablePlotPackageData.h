#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleBase.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

/// One plot package, a story level set keyed by its level type.
/// Read from "Json/TablePlotPackage_China"; fields in declaration order are the JSON keys.
class TablePlotPackageData : public DataModuleBase {
 public:
  /// the row key
  int ID = 0;
  /// TableLevel IDs of the package's levels, in play order
  std::vector<int> LevelList;
  /// main-line level number from which the package can be unlocked
  int UnlockLevel = 0;
  /// "UnlockTheme" rewarded ads that unlock the package
  int UnlockParam = 0;
  /// text ID of the name
  int NameID = 0;
  /// icon file name under "Image/Icon/Plot/"
  std::string Icon;
  /// ELevelType of the package
  int LevelType = 0;
  /// the package's levels offer the gun
  bool UseGun = false;
  /// the package's levels offer the reducer
  bool UseReducer = false;
  /// the package's levels offer the potion
  bool UsePotion = false;
  /// ERewardType of the completion reward; always 0 (coins)
  int ItemType = 0;
  /// value of that reward
  int RewardValue = 0;
  /// background file name under "Image/Icon/PlotBG/"
  std::string BG;

  static constexpr std::string_view ResourceName = "TablePlotPackage_China";
  /// The table, read on the first call and cached for the process; null
  /// with the reason in `error` when its file is missing or does not read.
  static const DataTable<TablePlotPackageData>* loadAllData(std::string* error = nullptr);
  /// Forgets the cached table (test reset only).
  static void ClearCache();
  /// The fields in declaration order, for the table reader.
  static std::span<const FieldBinding> Fields();
};

}  // namespace DataModule
