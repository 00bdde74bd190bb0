// The game's own tables under resources/Json/: every cross-reference holds,
// and the content has the size and shape the game is designed around. Content
// that tables name but that is not built yet is listed, not failed.
#include "game/DataModule/TableContentCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/DataModule/GameDataTable.h"
#include "tests/game/DataModule/TableRoot.h"

namespace {

using DataModule::DataModuleManager;
using DataModule::TableContentCheck;

// EUnlockType, ERewardType and ESkillType as the tables store them.
enum { DefaultUnlock, ChestUnlock, CoinUnlock1, CoinUnlock2, SpecialUnlock, GrantUnlock };
enum { Gold, Skin, Trailing };

const DataModuleManager& LoadShipped() {
  DataModuleManager& tables = *DataModuleManager::instance();
  std::string error;
  EXPECT_TRUE(tables.LoadAllDataModule(&error)) << error;
  return tables;
}

const DataModule::TableSkinData* SkinByUid(const DataModuleManager& tables, int uid) {
  for (const auto& skin : tables.TableSkinData_Dictionary())
    if (skin.Uid == uid) return &skin;
  return nullptr;
}

TEST(TableContentTest, ShippedTablesAreConsistent) {
  TableRoot root("");
  const DataModuleManager& tables = LoadShipped();
  EXPECT_THAT(TableContentCheck::Check(tables), ::testing::IsEmpty());
}

TEST(TableContentTest, CheckNamesEveryBrokenReference) {
  TableRoot root("badrefs");
  const DataModuleManager& tables = LoadShipped();
  const std::vector<std::string> problems = TableContentCheck::Check(tables);
  const char* expected[] = {
      "TableGlobalVariable SkinOneSkinID 99 names no skin",
      "TableGlobalVariable TrailingTryOutList names trail 1, which is not of kind SpecialUnlock and so can never be "
      "tried out",
      "TableGlobalVariable TrailingTryOutList names trail 7, which TableTrailing lacks",
      "TableSkin lacks the skin with Uid 1, which a new archive wears",
      "TableSkinDrop last row names skin 5 more than once across its lists",
      "TableLevel row 1: LevelPrefab \"../escape\" is not a path inside the content",
      "TableLevelOrder row 2 plays level 9, which TableLevel lacks",
      "TableChapter covers 3 main-line levels but TableLevelOrder has 2",
      "TablePlotPackage_China row 2: LevelType 1 has another package; packages are keyed by it",
      "TablePlotPackage_China row 2: ItemType must be 0 (coins); packages are built before the skin and trail lists "
      "exist",
      "TableSkill row 1 names text 101, which TableText lacks",
      "TableSkill has 0 rows of skill type 4; every skill type 1..5 needs exactly one",
      "TableSkillInfo levels of skill type 1 must run 1..N without gaps",
      "TableSkill row 1: UnlockLevel 3 gives the skill no guide level (it must lie inside a chapter and not on its "
      "last level)",
      "TableSkill row 3 and TableSkill row 2 both place their guide in TableChapter row 1; a chapter holds one guide",
      "TableRewardItem row 1: chest rewards are coins or skins (ItemType 0 or 1), not 2",
      "TableRewardDrop row 1 names reward item 5, which TableRewardItem lacks",
      "TableRewardDrop lacks row 100, the fallback group",
      "TableRewardChest rows must run 1..1 without gaps; row 1 is missing",
      "TableRewardChest row 2 holds 8 chests; a room has nine",
      "TableTrailing row 1 names text 999, which TableText lacks",
      "TableSignIn row 3 pays trail 4, which TableTrailing lacks",
      "TableSignIn lacks row 7; the calendar has seven days",
      "TableTask row 1: TaskType 1 has no counter, so the task never completes",
      "TableText lacks text 16, which the game shows",
      "TableText lacks text 3006, which the game shows",
  };
  for (const char* line : expected) EXPECT_THAT(problems, ::testing::Contains(std::string(line)));
}

TEST(TableContentTest, TextsAreWrittenInEveryLanguage) {
  TableRoot root("");
  const DataModuleManager& tables = LoadShipped();
  const auto& texts = tables.TableTextData_Dictionary();
  for (const auto& t : texts) {
    SCOPED_TRACE("text " + std::to_string(t.ID) + " \"" + t.EN + "\"");
    const std::vector<std::pair<const char*, const std::string*>> columns = {
        {"EN", &t.EN}, {"CN", &t.CN}, {"HK", &t.HK}, {"JA", &t.JA}, {"KO", &t.KO},
        {"IT", &t.IT}, {"FR", &t.FR}, {"PT", &t.PT}, {"ES", &t.ES}, {"DE", &t.DE}};
    for (auto [name, text] : columns) {
      EXPECT_FALSE(text->empty()) << name;
      // A placeholder in English is kept in every translation, and no other.
      EXPECT_EQ(text->find("{0}") != std::string::npos, t.EN.find("{0}") != std::string::npos) << name;
      EXPECT_EQ(text->find("{1}"), std::string::npos) << name;
      // Line breaks are the two characters backslash and n, not a raw break.
      EXPECT_EQ(text->find('\n'), std::string::npos) << name;
    }
    // Never a silent copy of English: the CJK and Korean columns always read
    // differently, and the others do not all repeat it (loanwords like "OK"
    // may stand in some of them).
    EXPECT_NE(t.CN, t.EN);
    EXPECT_NE(t.HK, t.EN);
    EXPECT_NE(t.KO, t.EN);
    EXPECT_FALSE(t.JA == t.EN && t.IT == t.EN && t.FR == t.EN && t.PT == t.EN && t.ES == t.EN && t.DE == t.EN);
  }
  for (int id : {16, 47, 59, 67, 72}) {
    ASSERT_TRUE(texts.Contains(id));
    EXPECT_NE(texts.Find(id)->EN.find("{0}"), std::string::npos) << id;
  }
}

TEST(TableContentTest, MainLineChaptersAndGuideLevels) {
  TableRoot root("");
  const DataModuleManager& tables = LoadShipped();
  const auto& order = tables.TableLevelOrderData_Dictionary();
  const auto& chapters = tables.TableChapterData_Dictionary();
  EXPECT_GE(order.Count(), 40u);
  EXPECT_GE(chapters.Count(), 4u);
  for (const auto& c : chapters) {
    EXPECT_EQ(c.LevelNumber, 10) << "chapter " << c.ID;
    const auto* boss = SkinByUid(tables, c.BossSkinID);
    ASSERT_NE(boss, nullptr) << "chapter " << c.ID << " has no boss";
  }
  // The first main-line level is the guide floor.
  EXPECT_EQ(tables.TableLevelData_Dictionary().Find(order.RowAt(0).LevelID)->LevelPrefab, "guide1");

  // Key cards and money boxes: spread over the line, never on the same step
  // twice in a row, and enough cards for a chest room every few levels.
  int cards = 0, boxes = 0;
  bool lastCard = false;
  for (const auto& step : order) {
    cards += step.IsShowCard;
    boxes += step.IsShowMoneyBox;
    EXPECT_FALSE(step.IsShowCard && lastCard) << "step " << step.ID;
    lastCard = step.IsShowCard;
    EXPECT_GT(step.MoneyNumber, 0);
  }
  EXPECT_GE(cards, int(order.Count()) / 4);
  EXPECT_LE(cards, int(order.Count()) / 2);
  EXPECT_GE(boxes, int(order.Count()) / 5);

  // Every skill has its guide inside a chapter, not on a chapter's last
  // level, not on a level with a key card (the cage's key is the one to find),
  // and each in a chapter of its own.
  std::set<int> guideChapters;
  std::set<int> unlockLevels;
  for (const auto& skill : tables.TableSkillData_Dictionary()) {
    const int L = skill.UnlockLevel;
    unlockLevels.insert(L);
    int begin = 1, homeChapter = -1;
    for (const auto& c : chapters) {
      if (begin <= L && L <= begin + c.LevelNumber - 2) homeChapter = c.ID;
      begin += c.LevelNumber;
    }
    EXPECT_NE(homeChapter, -1) << "skill " << skill.SkillType;
    EXPECT_TRUE(guideChapters.insert(homeChapter).second) << "skill " << skill.SkillType;
    ASSERT_TRUE(order.Contains(L));
    EXPECT_FALSE(order.Find(L)->IsShowCard) << "guide level " << L;
  }
  EXPECT_EQ(unlockLevels.size(), 5u);
  // The endless part needs repeat levels: main-line levels from the 21st on
  // that are no skill's guide.
  int repeats = 0;
  for (size_t i = 20; i < order.Count(); ++i) repeats += unlockLevels.count(int(i) + 1) == 0;
  EXPECT_GE(repeats, 10);
}

TEST(TableContentTest, EveryFloorTemplateIsPlayedAndPlotPackagesHaveTheirShape) {
  TableRoot root("");
  const DataModuleManager& tables = LoadShipped();
  std::map<int, int> uses;
  for (const auto& step : tables.TableLevelOrderData_Dictionary()) ++uses[step.LevelID];
  const auto& plots = tables.TablePlotPackageData_Dictionary();
  EXPECT_EQ(plots.Count(), 8u);
  std::set<int> types;
  for (const auto& p : plots) {
    SCOPED_TRACE("plot package " + std::to_string(p.ID));
    types.insert(p.LevelType);
    EXPECT_GE(p.LevelList.size(), 5u);
    EXPECT_LE(p.LevelList.size(), 6u);
    EXPECT_EQ(p.ItemType, Gold);
    EXPECT_GT(p.RewardValue, 0);
    EXPECT_GE(p.UnlockParam, 1);
    for (int id : p.LevelList) ++uses[id];
    // An item a package offers is unlocked in the main line before the package.
    for (auto [offered, skillType] : {std::pair{p.UseGun, 1}, {p.UseReducer, 2}, {p.UsePotion, 3}})
      if (offered) {
        EXPECT_LT(GameDataTable::GetTableSkillData(skillType)->UnlockLevel, p.UnlockLevel) << "skill " << skillType;
      }
  }
  EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  for (const auto& level : tables.TableLevelData_Dictionary())
    EXPECT_EQ(uses[level.ID], 1) << "TableLevel row " << level.ID << " (" << level.LevelPrefab << ")";
}

TEST(TableContentTest, SkinsTrailsAndTheEconomy) {
  TableRoot root("");
  const DataModuleManager& tables = LoadShipped();
  const auto* g = GameDataTable::GetTableGlobalVariableData(1);
  ASSERT_NE(g, nullptr);

  std::map<int, int> kinds;
  for (const auto& s : tables.TableSkinData_Dictionary()) ++kinds[s.UnlockType];
  EXPECT_GE(tables.TableSkinData_Dictionary().Count(), 24u);
  for (int kind = DefaultUnlock; kind <= GrantUnlock; ++kind) EXPECT_GT(kinds[kind], 0) << "unlock kind " << kind;
  ASSERT_NE(SkinByUid(tables, g->SkinOneSkinID), nullptr);
  EXPECT_EQ(SkinByUid(tables, g->SkinOneSkinID)->UnlockType, GrantUnlock);
  EXPECT_EQ(kinds[GrantUnlock], 1);
  EXPECT_GE(tables.TableSkinDropData_Dictionary().Count(), 3u);
  // The progress bar only offers skins it can sell or give for an ad.
  for (const auto& d : tables.TableSkinDropData_Dictionary())
    for (const auto* list : {&d.DropSkinIDList1, &d.DropSkinIDList2})
      for (int uid : *list) {
        int kind = SkinByUid(tables, uid)->UnlockType;
        EXPECT_TRUE(kind == CoinUnlock1 || kind == CoinUnlock2 || kind == SpecialUnlock) << "skin " << uid;
      }

  EXPECT_GE(tables.TableTrailingData_Dictionary().Count(), 8u);
  EXPECT_FALSE(g->TrailingTryOutList.empty());

  // A skin costs a few levels' coins, not one level's, even with the
  // multiplier ad; and a level pays less than the cheapest skin.
  const auto& order = tables.TableLevelOrderData_Dictionary();
  const int firstLevelWithAd = order.RowAt(0).MoneyNumber * g->SettlementMultiple;
  EXPECT_LT(g->MoneyNumber + firstLevelWithAd, g->SkinPrice1);
  int coins = g->MoneyNumber, levels = 0;
  while (coins < g->SkinPrice1 && levels < int(order.Count())) coins += order.RowAt(levels++).MoneyNumber;
  EXPECT_GE(levels, 3);
  EXPECT_LE(levels, 8);
  EXPECT_LT(g->SkinPrice1, g->SkinPrice2);
  EXPECT_GT(g->SkinDiscount, 0.0f);
  EXPECT_LT(g->SkinDiscount, 1.0f);
  // The bar fills after several won levels, not every level.
  EXPECT_LE(g->AddSkinProgress, 0.34f);
}

TEST(TableContentTest, SkillsRewardsSignInAndTasks) {
  TableRoot root("");
  const DataModuleManager& tables = LoadShipped();
  for (const auto& skill : tables.TableSkillData_Dictionary()) {
    std::vector<const DataModule::TableSkillInfoData*> levels;
    for (const auto& info : tables.TableSkillInfoData_Dictionary())
      if (info.SkillType == skill.SkillType) levels.push_back(&info);
    ASSERT_GE(levels.size(), 5u) << "skill " << skill.SkillType;
    for (size_t i = 0; i < levels.size(); ++i) {
      SCOPED_TRACE("skill " + std::to_string(skill.SkillType) + " level " + std::to_string(levels[i]->SkillLevel));
      if (skill.IsActiveSkill) {
        EXPECT_GT(levels[i]->SkillParam, 0.0f);  // a cool-down of 0 would never end
        if (i > 0) {
          EXPECT_LT(levels[i]->SkillParam, levels[i - 1]->SkillParam);
        }
      } else {
        EXPECT_GT(levels[i]->SkillParam, 0.0f);
        EXPECT_LT(levels[i]->SkillParam, 1.0f);
        if (i > 0) {
          EXPECT_GT(levels[i]->SkillParam, levels[i - 1]->SkillParam);
        }
      }
      if (i + 1 < levels.size()) {
        EXPECT_GT(levels[i]->UpgradeCost, 0);
      }
    }
  }

  // Chest rooms: gold and skins only, each room deals a skin group once.
  const auto& rooms = tables.TableRewardChestData_Dictionary();
  EXPECT_GE(rooms.Count(), 10u);
  for (const auto& room : rooms) {
    EXPECT_EQ(room.ChestList.size(), 9u);
    int skinGroups = 0;
    for (int group : room.ChestList) {
      int first = tables.TableRewardDropData_Dictionary().Find(group)->DropList.front();
      skinGroups += tables.TableRewardItemData_Dictionary().Find(first)->ItemType == Skin;
    }
    EXPECT_EQ(skinGroups, 1) << "room " << room.ID;
  }

  for (int day = 1; day <= 7; ++day) EXPECT_NE(GameDataTable::GetTableSignInData(day), nullptr);
  EXPECT_EQ(tables.TableSignInData_Dictionary().Count(), 7u);

  int lastTarget = 0;
  for (const auto& task : tables.TableTaskData_Dictionary()) {
    EXPECT_EQ(task.TaskType, 0);
    EXPECT_GT(task.TaskTargetParam, lastTarget) << "tasks are listed easiest first";
    lastTarget = task.TaskTargetParam;
  }
  EXPECT_GE(tables.TableTaskData_Dictionary().Count(), 8u);
}

TEST(TableContentTest, ListsContentThatTablesNameButThatIsNotBuiltYet) {
  TableRoot root("");
  const DataModuleManager& tables = LoadShipped();
  const auto refs = TableContentCheck::ReferencedResources(tables);
  std::map<std::string, std::vector<std::string>> missing;  // folder -> names
  size_t floors = 0;
  for (const auto& ref : refs) {
    // Every name must be a plain path inside the content tree.
    ASSERT_TRUE(tiptoe::Resources::FilePath(ref.path, ref.extension).has_value()) << ref.source;
    auto cut = ref.path.rfind('/');
    std::string folder = ref.path.substr(0, cut + 1);
    floors += folder == "Level/Formal/";
    if (!tiptoe::Resources::Exists(ref.path, ref.extension)) missing[folder].push_back(ref.path.substr(cut + 1));
  }
  EXPECT_GE(floors, tables.TableLevelData_Dictionary().Count());
  for (const auto& [folder, names] : missing) {
    std::cout << "[ content ] not yet under resources/" << folder << " (" << names.size() << "):";
    for (const auto& n : names) std::cout << " " << n;
    std::cout << "\n";
  }
}

}  // namespace
