/*
 * Ties the level floor template rows to their TableCache and lists the two JSON keys, ID and
 * LevelPrefab, that the table reader works from.
 */
#include "game/DataModule/TableLevelData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

const DataTable<TableLevelData>* TableLevelData::loadAllData(std::string* error) {
  return TableCache<TableLevelData>::Load(error);
}

void TableLevelData::ClearCache() { TableCache<TableLevelData>::Clear(); }

std::span<const FieldBinding> TableLevelData::Fields() {
  static constexpr FieldBinding kFields[] = {
      Bind<&TableLevelData::ID>("ID"),
      Bind<&TableLevelData::LevelPrefab>("LevelPrefab"),
  };
  return kFields;
}

}  // namespace DataModule
