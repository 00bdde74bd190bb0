/*
 * Gives the plot package rows their cached loading, cache reset and JSON key list, with loading
 * and reset sharing one TableCache instantiation.
 */
#include "game/DataModule/TablePlotPackageData.h"

#include "game/DataModule/TableCache.h"

namespace DataModule {

// The resource name for this row type is "TablePlotPackage_China", so the file to look for does
// not match the class name.
const DataTable<TablePlotPackageData>* TablePlotPackageData::loadAllData(std::string* error) {
  return TableCache<TablePlotPackageData>::Load(error);
}

void TablePlotPackageData::ClearCache() { TableCache<TablePlotPackageData>::Clear(); }

std::span<const FieldBinding> TablePlotPackageData::Fields() {
  // Lists, strings, flags and numbers share one array because each Bind result is the same
  // FieldBinding type, whatever the member's type.
  static constexpr FieldBinding kFields[] = {
      Bind<&TablePlotPackageData::ID>("ID"),
      Bind<&TablePlotPackageData::LevelList>("LevelList"),
      Bind<&TablePlotPackageData::UnlockLevel>("UnlockLevel"),
      Bind<&TablePlotPackageData::UnlockParam>("UnlockParam"),
      Bind<&TablePlotPackageData::NameID>("NameID"),
      Bind<&TablePlotPackageData::Icon>("Icon"),
      Bind<&TablePlotPackageData::LevelType>("LevelType"),
      Bind<&TablePlotPackageData::UseGun>("UseGun"),
      Bind<&TablePlotPackageData::UseReducer>("UseReducer"),
      Bind<&TablePlotPackageData::UsePotion>("UsePotion"),
      Bind<&TablePlotPackageData::ItemType>("ItemType"),
      Bind<&TablePlotPackageData::RewardValue>("RewardValue"),
      Bind<&TablePlotPackageData::BG>("BG"),
  };
  return kFields;
}

}  // namespace DataModule
