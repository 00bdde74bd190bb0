/*
 * Gives the main-line steps their cached loading, cache reset and JSON key list, all through the
 * TableCache instantiation for this row type.
 */
#include "game/DataModule/TableLevelOrderData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

const DataTable<TableLevelOrderData>* TableLevelOrderData::loadAllData(std::string* error) {
  return TableCache<TableLevelOrderData>::Load(error);
}

void TableLevelOrderData::ClearCache() { TableCache<TableLevelOrderData>::Clear(); }

std::span<const FieldBinding> TableLevelOrderData::Fields() {
  // Mixes int and bool members; Bind takes the member pointer as a template argument, so each type
  // is known without being written here.
  static constexpr FieldBinding kFields[] = {
      Bind<&TableLevelOrderData::ID>("ID"),
      Bind<&TableLevelOrderData::LevelID>("LevelID"),
      Bind<&TableLevelOrderData::IsShowCard>("IsShowCard"),
      Bind<&TableLevelOrderData::IsShowMoneyBox>("IsShowMoneyBox"),
      Bind<&TableLevelOrderData::MoneyNumber>("MoneyNumber"),
  };
  return kFields;
}

}  // namespace DataModule
