/*
 * Connects the chapter record to the shared table cache, which loads its file through the field
 * list given here; a member left out of that list would keep its default.
 */
#include "game/DataModule/TableChapterData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

const DataTable<TableChapterData>* TableChapterData::loadAllData(std::string* error) {
  return TableCache<TableChapterData>::Load(error);
}

void TableChapterData::ClearCache() { TableCache<TableChapterData>::Clear(); }

std::span<const FieldBinding> TableChapterData::Fields() {
  static constexpr FieldBinding kFields[] = {
      Bind<&TableChapterData::ID>("ID"),
      Bind<&TableChapterData::LevelNumber>("LevelNumber"),
      Bind<&TableChapterData::BossSkinID>("BossSkinID"),
  };
  return kFields;
}

}  // namespace DataModule
