// libFuzzer target for the table reader: any text is read as each of the
// game's seventeen tables. The reader must refuse what it cannot take with an
// error line, never crash, hang, leak or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/DataModule/JsonHelper.h"

namespace {

template <class... Records>
void ReadAs(std::string_view text) {
  (
      [&] {
        DataModule::DataTable<Records> table;
        std::string error;
        DataModule::JsonHelper::DeserializeFromJsonString(text, Records::ResourceName, &table, &error);
      }(),
      ...);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tiptoe::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace DataModule;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadAs<TableTextData, TableGlobalVariableData, TableChapterData, TableLevelOrderData, TableLevelData, TableSkinData,
         TableSkinDropData, TableSkinCostData, TableSkillData, TableSkillInfoData, TableRewardItemData,
         TableRewardDropData, TableRewardChestData, TablePlotPackageData, TableTrailingData, TableSignInData,
         TableTaskData>(text);
  return 0;
}
