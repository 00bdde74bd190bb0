/*
 * Serves the per-level skill rows from TableCache and describes their columns to the table reader.
 */
#include "game/DataModule/TableSkillInfoData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

const DataTable<TableSkillInfoData>* TableSkillInfoData::loadAllData(std::string* error) {
  return TableCache<TableSkillInfoData>::Load(error);
}

void TableSkillInfoData::ClearCache() { TableCache<TableSkillInfoData>::Clear(); }

std::span<const FieldBinding> TableSkillInfoData::Fields() {
  // The compiler checks the member half of a binding but not the key text, so a key renamed in the
  // JSON must be changed here by hand.
  static constexpr FieldBinding kFields[] = {
      Bind<&TableSkillInfoData::ID>("ID"),
      Bind<&TableSkillInfoData::SkillType>("SkillType"),
      Bind<&TableSkillInfoData::SkillLevel>("SkillLevel"),
      Bind<&TableSkillInfoData::SkillParam>("SkillParam"),
      Bind<&TableSkillInfoData::UpgradeCost>("UpgradeCost"),
  };
  return kFields;
}

}  // namespace DataModule
