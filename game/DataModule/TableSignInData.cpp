/*
 * Gives the sign-in rows their cached table through TableCache and lists the JSON key bound to
 * each member.
 */
#include "game/DataModule/TableSignInData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

const DataTable<TableSignInData>* TableSignInData::loadAllData(std::string* error) {
  return TableCache<TableSignInData>::Load(error);
}

void TableSignInData::ClearCache() { TableCache<TableSignInData>::Clear(); }

std::span<const FieldBinding> TableSignInData::Fields() {
  // Static storage matters here: the returned span only points at the array, which must outlive
  // the call.
  static constexpr FieldBinding kFields[] = {
      Bind<&TableSignInData::ID>("ID"),
      Bind<&TableSignInData::RewardType>("RewardType"),
      Bind<&TableSignInData::RewardValue>("RewardValue"),
  };
  return kFields;
}

}  // namespace DataModule
