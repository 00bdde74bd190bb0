// Loading the seventeen tables through the manager: slot order and the name
// rule, file order beside the index, one load per process, and the start-up
// errors for a missing file, a broken file and a wrong field.
#include "game/DataModule/DataModuleManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/DataModule/GameDataTable.h"
#include "game/DataModule/TableCache.h"
#include "game/core/SingletonRegistry.h"
#include "tests/game/DataModule/TableRoot.h"

namespace {

using DataModule::DataModuleManager;

// Collects the IDs in the order the table iterates its rows. Nothing is sorted here, so comparing
// the result with a literal list checks the row order as well as the contents.
std::vector<int> Ids(const auto& table) {
  std::vector<int> ids;
  for (const auto& row : table) ids.push_back(row.ID);
  return ids;
}

TEST(DataModuleManagerTest, SlotsAreTheSeventeenTablesInRegistryOrder) {
  // The vectors are compared element by element, so two swapped slots fail just as a missing one
  // does.
  const std::vector<std::string_view> expected = {
      "TableTextData_Dictionary",        "TableGlobalVariableData_Dictionary", "TableChapterData_Dictionary",
      "TableLevelOrderData_Dictionary",  "TableLevelData_Dictionary",          "TableSkinData_Dictionary",
      "TableSkinDropData_Dictionary",    "TableSkinCostData_Dictionary",       "TableSkillData_Dictionary",
      "TableSkillInfoData_Dictionary",   "TableRewardItemData_Dictionary",     "TableRewardDropData_Dictionary",
      "TableRewardChestData_Dictionary", "TablePlotPackageData_Dictionary",    "TableTrailingData_Dictionary",
      "TableSignInData_Dictionary",      "TableTaskData_Dictionary"};
  auto names = DataModuleManager::SlotNames();
  EXPECT_EQ(std::vector<std::string_view>(names.begin(), names.end()), expected);
  for (std::string_view name : names) {
    // Declared inside the loop so that each name starts from null; a pointer left over from the
    // previous name could otherwise satisfy the null check below.
    const DataModuleManager::RecordClass* cls = nullptr;
    EXPECT_EQ(DataModuleManager::ResolveSlot(name, &cls), DataModuleManager::SlotLookup::Found) << name;
    ASSERT_NE(cls, nullptr);
    // The class name is the part before the first underscore: "TableSkinData_Dictionary" gives
    // "TableSkinData", so the full name must be "DataModule.TableSkinData".
    EXPECT_EQ(cls->fullName, "DataModule." + std::string(name.substr(0, name.find('_'))));
  }
}

TEST(DataModuleManagerTest, NameRuleSkipsUnsplittableNamesAndLogsAMissingClass) {
  tiptoe::LogCapture capture;
  const DataModuleManager::RecordClass* cls = nullptr;
  // Two ways a name can fail to split: this one has nothing before its underscore, the next has no
  // underscore at all.
  EXPECT_EQ(DataModuleManager::ResolveSlot("_instance", &cls), DataModuleManager::SlotLookup::Skipped);
  EXPECT_EQ(DataModuleManager::ResolveSlot("Instance", &cls), DataModuleManager::SlotLookup::Skipped);
  // Has to come before the lookup of the missing class, which adds an error to the same capture.
  EXPECT_TRUE(capture.Lines().empty());

  EXPECT_EQ(DataModuleManager::ResolveSlot("TableFooData_Dictionary", &cls), DataModuleManager::SlotLookup::Missing);
  // Still null because no lookup has succeeded yet in this test; after the Found case below the
  // check would no longer hold.
  EXPECT_EQ(cls, nullptr);
  // Only the first piece names the class, so extra pieces do not matter.
  EXPECT_EQ(DataModuleManager::ResolveSlot("TableSkinData_Dictionary_Old", &cls), DataModuleManager::SlotLookup::Found);
  // Comparing the whole list also proves that the skipped names and the name with an extra piece
  // logged no error. The message quotes the class piece, not the full slot name.
  EXPECT_EQ(capture.Texts(tiptoe::LogLevel::Error),
            std::vector<std::string>{"TableFooData Can not Find!\n 检查：是否使用了名空间DataModule，_Dictionary前缀是否为类名"});
}

TEST(DataModuleManagerTest, LoadsEveryTableKeepingFileOrderBesideTheIndex) {
  TableRoot root("small");
  tiptoe::LogCapture capture;
  // The first instance() call already loads the tables, so the root and the log capture must both
  // be in place before it. The explicit load below then reports that result.
  DataModuleManager& tables = *DataModuleManager::instance();
  std::string error;
  ASSERT_TRUE(tables.LoadAllDataModule(&error)) << error;
  EXPECT_TRUE(tables.IsLoaded());
  EXPECT_TRUE(capture.Texts(tiptoe::LogLevel::Error).empty());

  // The main line and the chapters are walked in file order, not ID order.
  EXPECT_EQ(Ids(tables.TableLevelOrderData_Dictionary()), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(Ids(tables.TableChapterData_Dictionary()), (std::vector<int>{2, 1}));
  EXPECT_EQ(Ids(tables.TableTaskData_Dictionary()), (std::vector<int>{2, 1}));
  EXPECT_EQ(Ids(tables.TableTextData_Dictionary()), (std::vector<int>{16, 5, 3001}));
  // ID 3 is the first row and ID 2 the last, so a lookup by position instead of by ID would return
  // the wrong level.
  EXPECT_EQ(tables.TableLevelOrderData_Dictionary().Find(3)->LevelID, 30);
  EXPECT_EQ(tables.TableLevelOrderData_Dictionary().Find(2)->LevelID, 20);

  // Each slot is the record class's own cache, not a copy.
  EXPECT_EQ(&tables.TableSkinData_Dictionary(), DataModule::TableSkinData::loadAllData());
  EXPECT_EQ(&tables.TableTextData_Dictionary(), DataModule::TableTextData::loadAllData());
  EXPECT_EQ(&tables.TableTaskData_Dictionary(), DataModule::TableTaskData::loadAllData());

  // A record holds what its row says: the key is the ID, Uid is its own field,
  // an absent field stays zero.
  const auto* skin = tables.TableSkinData_Dictionary().Find(2);
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->ID, 2);
  EXPECT_EQ(skin->Uid, 102);
  EXPECT_EQ(skin->UnlockType, 5);
  EXPECT_TRUE(skin->BossSkin.empty());
  const auto* step = tables.TableLevelOrderData_Dictionary().Find(2);
  EXPECT_FALSE(step->IsShowCard);
  EXPECT_FALSE(step->IsShowMoneyBox);
  const auto* global = tables.TableGlobalVariableData_Dictionary().Find(1);
  ASSERT_NE(global, nullptr);
  // 0.35 has no exact binary form, hence the comparison with a small tolerance.
  EXPECT_FLOAT_EQ(global->SkinDiscount, 0.35f);
  EXPECT_EQ(global->TrailingTryOutList, (std::vector<int>{7, 8, 9}));
  // The escaped literal is a backslash followed by n, ten characters in all; a loader that turned
  // it into a real line break would give nine.
  EXPECT_EQ(tables.TableTextData_Dictionary().Find(5)->EN, "two\\nlines");
}

TEST(DataModuleManagerTest, ASecondLoadReadsNothingAgain) {
  TableRoot root("small");
  DataModuleManager& tables = *DataModuleManager::instance();
  // No load call comes before this: fetching the instance was enough. It must happen while the
  // root still points at "small".
  ASSERT_TRUE(tables.IsLoaded());
  // The address is kept to show that the second load leaves the same table object in place, and
  // the count below that its rows are still there.
  const auto* levels = &tables.TableLevelData_Dictionary();
  // Were the files read again, this root would fail: it has no tables at all.
  tiptoe::Resources::SetRoot(TableRoot::Folder("no-such-folder"));
  std::string error;
  EXPECT_TRUE(tables.LoadAllDataModule(&error));
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(&tables.TableLevelData_Dictionary(), levels);
  EXPECT_EQ(levels->Count(), 3u);
}

TEST(DataModuleManagerTest, AMissingTableStopsTheLoadWithOneLineNamingTheFile) {
  TableRoot root("broken");
  tiptoe::LogCapture capture;
  DataModuleManager& tables = *DataModuleManager::instance();
  // The message carries both the content-relative name and the full path. The path is built with
  // Folder() because it depends on where the fixtures lie.
  const std::string expected = "~~~Table file Json/TableText.json is missing (" +
                               (TableRoot::Folder("broken") / "Json" / "TableText.json").string() + ")";
  // The error is already logged before any explicit load call. TableText is the first slot, so the
  // load stops there and the other faults in this folder are not reported.
  EXPECT_EQ(capture.Texts(tiptoe::LogLevel::Error), std::vector<std::string>{expected});

  // The start-up call gets the same result and text, without a second log line.
  std::string error;
  EXPECT_FALSE(tables.LoadAllDataModule(&error));
  EXPECT_EQ(error, expected);
  EXPECT_FALSE(tables.IsLoaded());
  EXPECT_EQ(capture.Lines().size(), 1u);
  // After a failed load an ID lookup returns null, while the accessor that returns a reference
  // yields an empty table.
  EXPECT_EQ(GameDataTable::GetTableTextData(16), nullptr);
  EXPECT_TRUE(GameDataTable::GetTableTextDic().Empty());
}

TEST(DataModuleManagerTest, AFailedLoadLeavesEverySlotEmpty) {
  // Every table before TableSkin reads; TableSkin has a wrong field. Nothing
  // read before it may stay visible.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tiptoe_tables_partial_" + std::to_string(std::random_device()()));
  // The random suffix keeps concurrent runs apart. A leftover folder of the same name is cleared
  // first, and the Json folder is created because copy_file does not create directories.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Json");
  // These are the first five slots in load order. The sixth, TableSkin, comes from the broken set,
  // so the failure strikes after five good reads.
  for (const char* name : {"TableText", "TableGlobalVariable", "TableChapter", "TableLevelOrder", "TableLevel"})
    std::filesystem::copy_file(TableRoot::Folder("small") / "Json" / (std::string(name) + ".json"),
                               dir / "Json" / (std::string(name) + ".json"));
  std::filesystem::copy_file(TableRoot::Folder("broken") / "Json" / "TableSkin.json", dir / "Json" / "TableSkin.json");

  // The empty name changes no root but still resets the tables, and its destructor restores the
  // saved root. That covers the switch to the temporary folder on the next line.
  TableRoot root("");
  tiptoe::Resources::SetRoot(dir);
  tiptoe::LogCapture capture;
  std::string error;
  EXPECT_FALSE(DataModuleManager::instance()->LoadAllDataModule(&error));
  EXPECT_EQ(error, "~~~Table TableSkin, row 4, field SkinIcon: expected string, got number 7");
  EXPECT_EQ(capture.Texts(tiptoe::LogLevel::Error), std::vector<std::string>{error});
  const DataModuleManager& tables = *DataModuleManager::instance();
  // TableText was the first table read and TableLevel the last good one, so both ends of the
  // partial load are checked.
  EXPECT_TRUE(tables.TableTextData_Dictionary().Empty());
  EXPECT_TRUE(tables.TableLevelData_Dictionary().Empty());
  EXPECT_EQ(GameDataTable::GetTableGlobalVariableData(1), nullptr);
  std::filesystem::remove_all(dir);
}

TEST(DataModuleManagerTest, EachTableReportsItsOwnFileFault) {
  TableRoot root("broken");
  std::string error;
  // Calling the record classes directly bypasses the manager, which would stop at the missing
  // TableText and hide these faults. Each failure replaces the text in error rather than adding to
  // it.
  EXPECT_EQ(DataModule::TableChapterData::loadAllData(&error), nullptr);
  EXPECT_EQ(error,
            "~~~Table file Json/TableChapter.json is not valid JSON at line 3, column 38: syntax error while parsing "
            "object - unexpected string literal; expected '}'");
  EXPECT_EQ(DataModule::TableSkinData::loadAllData(&error), nullptr);
  EXPECT_EQ(error, "~~~Table TableSkin, row 4, field SkinIcon: expected string, got number 7");
  EXPECT_EQ(DataModule::TableLevelData::loadAllData(&error), nullptr);
  EXPECT_EQ(error, "~~~Table file Json/TableLevel.json is missing (" +
                       (TableRoot::Folder("broken") / "Json" / "TableLevel.json").string() + ")");
  // Nothing was cached: once the content is right, the same call reads it.
  tiptoe::Resources::SetRoot(TableRoot::Folder("small"));
  ASSERT_NE(DataModule::TableSkinData::loadAllData(&error), nullptr);
  EXPECT_EQ(DataModule::TableSkinData::loadAllData()->Count(), 2u);
}

TEST(DataModuleManagerTest, ResetForgetsTheTablesSoTheNextAccessLoadsAgain) {
  TableRoot root("small");
  ASSERT_TRUE(DataModuleManager::instance()->IsLoaded());
  DataModuleManager::Reset();
  // Asked of the cache itself and before the next instance() call, since that call would load
  // again.
  EXPECT_FALSE(DataModule::TableCache<DataModule::TableSkinData>::IsLoaded());
  tiptoe::LogCapture capture;
  // Switching to the broken set makes the reload visible: if the old tables had survived the
  // reset, the manager would still report itself loaded.
  tiptoe::Resources::SetRoot(TableRoot::Folder("broken"));
  EXPECT_FALSE(DataModuleManager::instance()->IsLoaded());
  EXPECT_EQ(capture.Texts(tiptoe::LogLevel::Error).size(), 1u);
}

TEST(DataModuleManagerTest, ResettingEverySingletonForgetsTheTables) {
  TableRoot root("small");
  ASSERT_TRUE(DataModuleManager::instance()->IsLoaded());
  tiptoe::SingletonRegistry::ResetAll();
  // existing() only reports the current instance, whereas instance() would create one and load the
  // tables, spoiling this check and the next.
  EXPECT_EQ(DataModuleManager::existing(), nullptr);
  EXPECT_FALSE(DataModule::TableCache<DataModule::TableSkinData>::IsLoaded());
  EXPECT_EQ(GameDataTable::GetTableSkinCostData(2)->Cost, 0);  // loads again on access
}

}  // namespace
