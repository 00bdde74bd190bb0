/*
 * Forwards loading and clearing of the skin cost rows to TableCache and binds their two columns.
 */
#include "game/DataModule/TableSkinCostData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

const DataTable<TableSkinCostData>* TableSkinCostData::loadAllData(std::string* error) {
  return TableCache<TableSkinCostData>::Load(error);
}

void TableSkinCostData::ClearCache() { TableCache<TableSkinCostData>::Clear(); }

std::span<const FieldBinding> TableSkinCostData::Fields() {
  static constexpr FieldBinding kFields[] = {
      Bind<&TableSkinCostData::ID>("ID"),
      Bind<&TableSkinCostData::Cost>("Cost"),
  };
  // The span does not own kFields; it stays valid because the array is static.
  return kFields;
}

}  // namespace DataModule
