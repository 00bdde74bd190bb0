/*
 * Ties the chest room rows to their TableCache and lists their JSON keys; ChestList is bound as a
 * whole vector, so one entry covers all chests of a room.
 */
#include "game/DataModule/TableRewardChestData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

const DataTable<TableRewardChestData>* TableRewardChestData::loadAllData(std::string* error) {
  return TableCache<TableRewardChestData>::Load(error);
}

void TableRewardChestData::ClearCache() { TableCache<TableRewardChestData>::Clear(); }

std::span<const FieldBinding> TableRewardChestData::Fields() {
  static constexpr FieldBinding kFields[] = {
      Bind<&TableRewardChestData::ID>("ID"),
      Bind<&TableRewardChestData::ChestList>("ChestList"),
  };
  return kFields;
}

}  // namespace DataModule
