#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleBase.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

/// Global tuning; only row 1 is read, once at start.
/// Read from "Json/TableGlobalVariable"; fields in declaration order are the JSON keys.
class TableGlobalVariableData : public DataModuleBase {
 public:
  /// the row key
  int ID = 0;
  /// coins of a newly created archive
  int MoneyNumber = 0;
  /// not read
  int MaxHP = 0;
  /// coin multiplier of the level-success ad (the ad adds coins x (this - 1))
  int SettlementMultiple = 0;
  /// price of a random CoinUnlock1 skin
  int SkinPrice1 = 0;
  /// price of a random CoinUnlock2 skin
  int SkinPrice2 = 0;
  /// coins granted by the "AddCoin" rewarded ad
  int SkinPriceAD = 0;
  /// not read
  int ChapterOverMultipleAD = 0;
  /// not read
  int LevelEndMoney = 0;
  /// not used
  int ADIntervalTime = 0;
  /// factor on SkinPrice1/SkinPrice2 for the discounted single-skin offer
  float SkinDiscount = 0.0f;
  /// not read
  float SpecialSkinChance = 0.0f;
  /// added to the progress-skin bar (0..1) per won level
  float AddSkinProgress = 0.0f;
  /// skin Uid every player holds from the first start
  int SkinOneSkinID = 0;
  /// trail ID every player holds from the first start
  int SkinOneTrailID = 0;
  /// not read
  int GiftMoneyNumber = 0;
  /// coins paid when a money box in a level is broken
  int MoneyBoxPrice = 0;
  /// trail IDs offered for try-out, in offering order
  std::vector<int> TrailingTryOutList;

  static constexpr std::string_view ResourceName = "TableGlobalVariable";
  /// The table, read on the first call and cached for the process; null
  /// with the reason in `error` when its file is missing or does not read.
  static const DataTable<TableGlobalVariableData>* loadAllData(std::string* error = nullptr);
  /// Forgets the cached table (test reset only).
  static void ClearCache();
  /// The fields in declaration order, for the table reader.
  static std::span<const FieldBinding> Fields();
};

}  // namespace DataModule
