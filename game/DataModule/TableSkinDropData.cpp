/*
 * Obtains the skin draw rows from TableCache and binds their columns, including the two candidate
 * lists.
 */
#include "game/DataModule/TableSkinDropData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

const DataTable<TableSkinDropData>* TableSkinDropData::loadAllData(std::string* error) {
  return TableCache<TableSkinDropData>::Load(error);
}

void TableSkinDropData::ClearCache() { TableCache<TableSkinDropData>::Clear(); }

std::span<const FieldBinding> TableSkinDropData::Fields() {
  // The vector members are bound in the same form as the scalar ID and Chance, so list columns
  // need no separate path in this class.
  static constexpr FieldBinding kFields[] = {
      Bind<&TableSkinDropData::ID>("ID"),
      Bind<&TableSkinDropData::DropSkinIDList1>("DropSkinIDList1"),
      Bind<&TableSkinDropData::DropSkinIDList2>("DropSkinIDList2"),
      Bind<&TableSkinDropData::Chance>("Chance"),
  };
  return kFields;
}

}  // namespace DataModule
