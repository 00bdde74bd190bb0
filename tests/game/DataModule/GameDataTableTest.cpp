// The ID lookups over a small set of tables.
#include "game/DataModule/GameDataTable.h"

#include <gtest/gtest.h>

#include "tests/game/DataModule/TableRoot.h"

namespace {

// The two tests go through the static lookups without loading anything first; the first lookup
// reads the tables from the "small" set. Each ASSERT_NE guards the dereference after it, so an
// absent row fails the test instead of crashing the run.
TEST(GameDataTableTest, EachLookupFindsItsRowAndNothingForAnAbsentId) {
  TableRoot root("small");

  ASSERT_NE(GameDataTable::GetTableTextData(16), nullptr);
  EXPECT_EQ(GameDataTable::GetTableTextData(16)->CN, "第{0}关");
  ASSERT_NE(GameDataTable::GetTableGlobalVariableData(1), nullptr);
  EXPECT_EQ(GameDataTable::GetTableGlobalVariableData(1)->MoneyBoxPrice, 40);
  ASSERT_NE(GameDataTable::GetTableChapterData(1), nullptr);
  EXPECT_EQ(GameDataTable::GetTableChapterData(1)->BossSkinID, 102);
  ASSERT_NE(GameDataTable::GetTableLevelOrderData(3), nullptr);
  EXPECT_EQ(GameDataTable::GetTableLevelOrderData(3)->MoneyNumber, 60);
  ASSERT_NE(GameDataTable::GetTableSkillData(1), nullptr);
  EXPECT_EQ(GameDataTable::GetTableSkillData(1)->UnlockLevel, 2);
  ASSERT_NE(GameDataTable::GetTableSkillInfoData(102), nullptr);
  EXPECT_FLOAT_EQ(GameDataTable::GetTableSkillInfoData(102)->SkillParam, 22.5f);
  ASSERT_NE(GameDataTable::GetTableLevelData(20), nullptr);
  EXPECT_EQ(GameDataTable::GetTableLevelData(20)->LevelPrefab, "c1_l02");
  ASSERT_NE(GameDataTable::GetTableSkinCostData(2), nullptr);
  // Zero is the value stored in this row, so only the null check above tells a free skin from a
  // missing one.
  EXPECT_EQ(GameDataTable::GetTableSkinCostData(2)->Cost, 0);
  ASSERT_NE(GameDataTable::GetTablePlotPackageData(1), nullptr);
  // The list keeps the order written in the row, 30 before 10, not ascending order.
  EXPECT_EQ(GameDataTable::GetTablePlotPackageData(1)->LevelList, (std::vector<int>{30, 10}));
  ASSERT_NE(GameDataTable::GetTableSignInData(7), nullptr);
  EXPECT_EQ(GameDataTable::GetTableSignInData(7)->RewardValue, 102);

  // A seven-day calendar has no eighth day; other tables likewise.
  EXPECT_EQ(GameDataTable::GetTableSignInData(8), nullptr);
  EXPECT_EQ(GameDataTable::GetTableSignInData(0), nullptr);
  EXPECT_EQ(GameDataTable::GetTableTextData(17), nullptr);
  EXPECT_EQ(GameDataTable::GetTableGlobalVariableData(2), nullptr);
  EXPECT_EQ(GameDataTable::GetTableChapterData(3), nullptr);
  EXPECT_EQ(GameDataTable::GetTableLevelOrderData(4), nullptr);
  EXPECT_EQ(GameDataTable::GetTableSkillData(2), nullptr);
  // ID 1 exists in the skill table but not here, so a lookup directed at the wrong table would be
  // caught.
  EXPECT_EQ(GameDataTable::GetTableSkillInfoData(1), nullptr);
  // The table has rows, but none with ID 1: the argument is a key, not a position.
  EXPECT_EQ(GameDataTable::GetTableLevelData(1), nullptr);
  EXPECT_EQ(GameDataTable::GetTableSkinCostData(3), nullptr);
  EXPECT_EQ(GameDataTable::GetTablePlotPackageData(2), nullptr);
}

TEST(GameDataTableTest, TheTextTableIsTheLoadedOneAndEveryLevelPlaysInLevel1) {
  TableRoot root("small");
  const auto& texts = GameDataTable::GetTableTextDic();
  // Comparing addresses proves that the accessor returns the cached table itself, not an equal
  // copy.
  EXPECT_EQ(&texts, DataModule::TableTextData::loadAllData());
  EXPECT_EQ(texts.Count(), 3u);
  // The scene name does not depend on the ID, so even zero and a negative number give the same
  // answer.
  for (int id : {0, 1, 57, -3}) EXPECT_EQ(GameDataTable::GetSceneName(id), "Level1");
}

}  // namespace
