/*
 * Routes the task table through TableCache and pairs each row member with its JSON key for the
 * table reader.
 */
#include "game/DataModule/TableTaskData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

const DataTable<TableTaskData>* TableTaskData::loadAllData(std::string* error) {
  // The error pointer is passed on as it came, so a call with the default argument hands
  // TableCache a null.
  return TableCache<TableTaskData>::Load(error);
}

void TableTaskData::ClearCache() { TableCache<TableTaskData>::Clear(); }

std::span<const FieldBinding> TableTaskData::Fields() {
  static constexpr FieldBinding kFields[] = {
      Bind<&TableTaskData::ID>("ID"),
      Bind<&TableTaskData::Uid>("Uid"),
      Bind<&TableTaskData::TaskDescription>("TaskDescription"),
      Bind<&TableTaskData::TaskType>("TaskType"),
      Bind<&TableTaskData::TaskTargetParam>("TaskTargetParam"),
      Bind<&TableTaskData::RewardType>("RewardType"),
      Bind<&TableTaskData::RewardValue>("RewardValue"),
  };
  return kFields;
}

}  // namespace DataModule
