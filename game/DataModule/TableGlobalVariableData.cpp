/*
 * Connects the global tuning row to the shared table code. Loading and clearing both go to the
 * TableCache instantiation for this row type, and Fields() supplies the list that pairs JSON keys
 * with members.
 */
#include "game/DataModule/TableGlobalVariableData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

// `error` is passed on unchanged, null default included, so a caller that wants the reason for a
// null table must supply a string.
const DataTable<TableGlobalVariableData>* TableGlobalVariableData::loadAllData(std::string* error) {
  return TableCache<TableGlobalVariableData>::Load(error);
}

void TableGlobalVariableData::ClearCache() { TableCache<TableGlobalVariableData>::Clear(); }

std::span<const FieldBinding> TableGlobalVariableData::Fields() {
  // Must stay static: the returned span holds only a pointer and a length, and would dangle if the
  // array ended with the call. A new member needs an entry here too, at its declared position.
  static constexpr FieldBinding kFields[] = {
      Bind<&TableGlobalVariableData::ID>("ID"),
      Bind<&TableGlobalVariableData::MoneyNumber>("MoneyNumber"),
      Bind<&TableGlobalVariableData::MaxHP>("MaxHP"),
      Bind<&TableGlobalVariableData::SettlementMultiple>("SettlementMultiple"),
      Bind<&TableGlobalVariableData::SkinPrice1>("SkinPrice1"),
      Bind<&TableGlobalVariableData::SkinPrice2>("SkinPrice2"),
      Bind<&TableGlobalVariableData::SkinPriceAD>("SkinPriceAD"),
      Bind<&TableGlobalVariableData::ChapterOverMultipleAD>("ChapterOverMultipleAD"),
      Bind<&TableGlobalVariableData::LevelEndMoney>("LevelEndMoney"),
      Bind<&TableGlobalVariableData::ADIntervalTime>("ADIntervalTime"),
      Bind<&TableGlobalVariableData::SkinDiscount>("SkinDiscount"),
      Bind<&TableGlobalVariableData::SpecialSkinChance>("SpecialSkinChance"),
      Bind<&TableGlobalVariableData::AddSkinProgress>("AddSkinProgress"),
      Bind<&TableGlobalVariableData::SkinOneSkinID>("SkinOneSkinID"),
      Bind<&TableGlobalVariableData::SkinOneTrailID>("SkinOneTrailID"),
      Bind<&TableGlobalVariableData::GiftMoneyNumber>("GiftMoneyNumber"),
      Bind<&TableGlobalVariableData::MoneyBoxPrice>("MoneyBoxPrice"),
      Bind<&TableGlobalVariableData::TrailingTryOutList>("TrailingTryOutList"),
  };
  return kFields;
}

}  // namespace DataModule
