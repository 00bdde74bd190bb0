/*
 * Gives the drop groups their cached loading, cache reset and JSON key list.
 */
#include "game/DataModule/TableRewardDropData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

const DataTable<TableRewardDropData>* TableRewardDropData::loadAllData(std::string* error) {
  return TableCache<TableRewardDropData>::Load(error);
}

void TableRewardDropData::ClearCache() { TableCache<TableRewardDropData>::Clear(); }

std::span<const FieldBinding> TableRewardDropData::Fields() {
  // Duplicates in DropList carry meaning: with {5, 5, 7}, an equal draw gives item 5 two chances
  // in three.
  static constexpr FieldBinding kFields[] = {
      Bind<&TableRewardDropData::ID>("ID"),
      Bind<&TableRewardDropData::DropList>("DropList"),
  };
  return kFields;
}

}  // namespace DataModule
