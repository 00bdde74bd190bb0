// The field names of the records are the JSON keys of the shipped table files:
// each record lists them in declaration order, spelled exactly.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleManager.h"

namespace {

using namespace DataModule;

// The views own no text, so they are valid only as long as the bindings they were taken from.
std::vector<std::string_view> Names(std::span<const FieldBinding> fields) {
  std::vector<std::string_view> names;
  for (const FieldBinding& f : fields) names.push_back(f.name);
  return names;
}

// One record's row in the check. The record name only labels a failure, and fields is a view, so
// Fields() has to return an array that outlives the call.
struct RecordCase {
  const char* record;
  std::span<const FieldBinding> fields;
  std::string_view resource;
  std::vector<std::string_view> expected;
};

// A misspelt field name would not show up as a load error: the reader ignores the unknown key in
// the file and leaves the field at zero. This test is what catches it, so a renamed key must
// change in the table file, the record and this list together.
TEST(RecordFieldsTest, EveryRecordListsItsKeysInDeclarationOrder) {
  // The expected keys are written out by hand and not derived from the records, since a derived
  // list would agree with any mistake. Their order counts too, because the lists are compared as
  // whole vectors.
  const RecordCase cases[] = {
      {"TableTextData", TableTextData::Fields(), TableTextData::ResourceName,
       {"ID", "EN", "CN", "HK", "JA", "KO", "IT", "FR", "PT", "ES", "DE", "ETC", "DESC"}},
      {"TableGlobalVariableData", TableGlobalVariableData::Fields(), TableGlobalVariableData::ResourceName,
       {"ID", "MoneyNumber", "MaxHP", "SettlementMultiple", "SkinPrice1", "SkinPrice2", "SkinPriceAD",
        "ChapterOverMultipleAD", "LevelEndMoney", "ADIntervalTime", "SkinDiscount", "SpecialSkinChance",
        "AddSkinProgress", "SkinOneSkinID", "SkinOneTrailID", "GiftMoneyNumber", "MoneyBoxPrice",
        "TrailingTryOutList"}},
      {"TableChapterData", TableChapterData::Fields(), TableChapterData::ResourceName,
       {"ID", "LevelNumber", "BossSkinID"}},
      {"TableLevelOrderData", TableLevelOrderData::Fields(), TableLevelOrderData::ResourceName,
       {"ID", "LevelID", "IsShowCard", "IsShowMoneyBox", "MoneyNumber"}},
      {"TableLevelData", TableLevelData::Fields(), TableLevelData::ResourceName, {"ID", "LevelPrefab"}},
      {"TableSkinData", TableSkinData::Fields(), TableSkinData::ResourceName,
       {"ID", "Uid", "UnlockType", "SkinIcon", "SkinPrefab", "BossSkin"}},
      {"TableSkinDropData", TableSkinDropData::Fields(), TableSkinDropData::ResourceName,
       {"ID", "DropSkinIDList1", "DropSkinIDList2", "Chance"}},
      {"TableSkinCostData", TableSkinCostData::Fields(), TableSkinCostData::ResourceName, {"ID", "Cost"}},
      {"TableSkillData", TableSkillData::Fields(), TableSkillData::ResourceName,
       {"ID", "SkillType", "SkillIcon", "IsActiveSkill", "UnlockLevel", "SkillName", "Describe1", "Describe2"}},
      {"TableSkillInfoData", TableSkillInfoData::Fields(), TableSkillInfoData::ResourceName,
       {"ID", "SkillType", "SkillLevel", "SkillParam", "UpgradeCost"}},
      {"TableRewardItemData", TableRewardItemData::Fields(), TableRewardItemData::ResourceName,
       {"ID", "ItemType", "RewardValue", "Weight"}},
      {"TableRewardDropData", TableRewardDropData::Fields(), TableRewardDropData::ResourceName, {"ID", "DropList"}},
      {"TableRewardChestData", TableRewardChestData::Fields(), TableRewardChestData::ResourceName,
       {"ID", "ChestList"}},
      {"TablePlotPackageData", TablePlotPackageData::Fields(), TablePlotPackageData::ResourceName,
       {"ID", "LevelList", "UnlockLevel", "UnlockParam", "NameID", "Icon", "LevelType", "UseGun", "UseReducer",
        "UsePotion", "ItemType", "RewardValue", "BG"}},
      {"TableTrailingData", TableTrailingData::Fields(), TableTrailingData::ResourceName,
       {"ID", "TrailingIcon", "TrailingPrefab", "Name", "UnlockType"}},
      {"TableSignInData", TableSignInData::Fields(), TableSignInData::ResourceName,
       {"ID", "RewardType", "RewardValue"}},
      {"TableTaskData", TableTaskData::Fields(), TableTaskData::ResourceName,
       {"ID", "Uid", "TaskDescription", "TaskType", "TaskTargetParam", "RewardType", "RewardValue"}},
  };
  // Runs parallel to the cases above, so a new record needs an entry at the same position in both.
  // The file name is the class name without "Data", except for TablePlotPackageData, which reads
  // TablePlotPackage_China.
  const std::vector<std::string_view> resources = {
      "TableText",       "TableGlobalVariable", "TableChapter",     "TableLevelOrder",        "TableLevel",
      "TableSkin",       "TableSkinDrop",       "TableSkinCost",    "TableSkill",             "TableSkillInfo",
      "TableRewardItem", "TableRewardDrop",     "TableRewardChest", "TablePlotPackage_China", "TableTrailing",
      "TableSignIn",     "TableTask"};
  // An ASSERT because the loop uses one index for both lists: with more resources than cases it
  // would read past the array, and with fewer it would leave records unchecked.
  ASSERT_EQ(std::size(cases), resources.size());
  for (size_t i = 0; i < resources.size(); ++i) {
    // Adds the record's name to any failure below, which would otherwise show only the two
    // differing lists.
    SCOPED_TRACE(cases[i].record);
    EXPECT_EQ(Names(cases[i].fields), cases[i].expected);
    // Checks the resource apart from the keys, so a record with the right fields that points at
    // another table's file still fails.
    EXPECT_EQ(cases[i].resource, resources[i]);
  }
}

}  // namespace
