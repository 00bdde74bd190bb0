/*
 * Hands the skin table's loading and clearing to TableCache and maps the JSON keys to row members.
 */
#include "game/DataModule/TableSkinData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

const DataTable<TableSkinData>* TableSkinData::loadAllData(std::string* error) {
  return TableCache<TableSkinData>::Load(error);
}

void TableSkinData::ClearCache() { TableCache<TableSkinData>::Clear(); }

std::span<const FieldBinding> TableSkinData::Fields() {
  // A new member needs an entry here at its declared position; without one, this list offers the
  // reader no key for it.
  static constexpr FieldBinding kFields[] = {
      Bind<&TableSkinData::ID>("ID"),
      Bind<&TableSkinData::Uid>("Uid"),
      Bind<&TableSkinData::UnlockType>("UnlockType"),
      Bind<&TableSkinData::SkinIcon>("SkinIcon"),
      Bind<&TableSkinData::SkinPrefab>("SkinPrefab"),
      Bind<&TableSkinData::BossSkin>("BossSkin"),
  };
  return kFields;
}

}  // namespace DataModule
