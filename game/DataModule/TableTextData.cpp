/*
 * Loads and clears the localized texts through TableCache and binds one column per language, plus
 * the row key and two extra columns.
 */
#include "game/DataModule/TableTextData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

const DataTable<TableTextData>* TableTextData::loadAllData(std::string* error) {
  return TableCache<TableTextData>::Load(error);
}

void TableTextData::ClearCache() { TableCache<TableTextData>::Clear(); }

std::span<const FieldBinding> TableTextData::Fields() {
  // Positions here are not ELanguage numbers. Leaving out ID, EN to KO do line up at 0 to 4, but
  // IT stands at 5 while ELanguage::IT is 7.
  static constexpr FieldBinding kFields[] = {
      Bind<&TableTextData::ID>("ID"),
      Bind<&TableTextData::EN>("EN"),
      Bind<&TableTextData::CN>("CN"),
      Bind<&TableTextData::HK>("HK"),
      Bind<&TableTextData::JA>("JA"),
      Bind<&TableTextData::KO>("KO"),
      Bind<&TableTextData::IT>("IT"),
      Bind<&TableTextData::FR>("FR"),
      Bind<&TableTextData::PT>("PT"),
      Bind<&TableTextData::ES>("ES"),
      Bind<&TableTextData::DE>("DE"),
      Bind<&TableTextData::ETC>("ETC"),
      Bind<&TableTextData::DESC>("DESC"),
  };
  return kFields;
}

}  // namespace DataModule
