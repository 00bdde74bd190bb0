/*
 * Delegates the trail table's caching to TableCache and gives the table reader the binding of each
 * column.
 */
#include "game/DataModule/TableTrailingData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

const DataTable<TableTrailingData>* TableTrailingData::loadAllData(std::string* error) {
  return TableCache<TableTrailingData>::Load(error);
}

void TableTrailingData::ClearCache() { TableCache<TableTrailingData>::Clear(); }

std::span<const FieldBinding> TableTrailingData::Fields() {
  // The entries follow the member declarations, as the header promises; moving a member there
  // means moving its entry here too.
  static constexpr FieldBinding kFields[] = {
      Bind<&TableTrailingData::ID>("ID"),
      Bind<&TableTrailingData::TrailingIcon>("TrailingIcon"),
      Bind<&TableTrailingData::TrailingPrefab>("TrailingPrefab"),
      Bind<&TableTrailingData::Name>("Name"),
      Bind<&TableTrailingData::UnlockType>("UnlockType"),
  };
  return kFields;
}

}  // namespace DataModule
