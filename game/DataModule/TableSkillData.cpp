/*
 * Connects the skill rows to the shared TableCache, which supplies the table and takes the
 * caller's error pointer, and describes the row layout to the table reader.
 */
#include "game/DataModule/TableSkillData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

const DataTable<TableSkillData>* TableSkillData::loadAllData(std::string* error) {
  return TableCache<TableSkillData>::Load(error);
}

void TableSkillData::ClearCache() { TableCache<TableSkillData>::Clear(); }

std::span<const FieldBinding> TableSkillData::Fields() {
  // Strings, a bool and ints fit in one array because Bind takes the member pointer as a template
  // argument and yields a FieldBinding whatever the member's type.
  static constexpr FieldBinding kFields[] = {
      Bind<&TableSkillData::ID>("ID"),
      Bind<&TableSkillData::SkillType>("SkillType"),
      Bind<&TableSkillData::SkillIcon>("SkillIcon"),
      Bind<&TableSkillData::IsActiveSkill>("IsActiveSkill"),
      Bind<&TableSkillData::UnlockLevel>("UnlockLevel"),
      Bind<&TableSkillData::SkillName>("SkillName"),
      Bind<&TableSkillData::Describe1>("Describe1"),
      Bind<&TableSkillData::Describe2>("Describe2"),
  };
  return kFields;
}

}  // namespace DataModule
