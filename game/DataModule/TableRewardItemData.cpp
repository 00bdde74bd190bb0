/*
 * Gives the reward item rows their cached loading, cache reset and JSON key list.
 */
#include "game/DataModule/TableRewardItemData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

const DataTable<TableRewardItemData>* TableRewardItemData::loadAllData(std::string* error) {
  return TableCache<TableRewardItemData>::Load(error);
}

void TableRewardItemData::ClearCache() { TableCache<TableRewardItemData>::Clear(); }

std::span<const FieldBinding> TableRewardItemData::Fields() {
  // The strings are the JSON keys, separate from the member names: renaming a member alone leaves
  // the key as it was.
  static constexpr FieldBinding kFields[] = {
      Bind<&TableRewardItemData::ID>("ID"),
      Bind<&TableRewardItemData::ItemType>("ItemType"),
      Bind<&TableRewardItemData::RewardValue>("RewardValue"),
      Bind<&TableRewardItemData::Weight>("Weight"),
  };
  return kFields;
}

}  // namespace DataModule
