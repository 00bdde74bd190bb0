// Skills over the shipped skill tables (unlock levels: potion 5, gun 14,
// shoe 23, reducer 34, briefcase 43; level-1 cool-downs gun 90 s, reducer and
// potion 60 s; passive numbers 0.1 per level for the briefcase, 0.1/0.15/0.2...
// for the shoe; upgrades 200, 400, 700, 1000 coins) and the real archive file.
#include "game/core/NoScreens.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/ZK_Time.h"
#include "game/data/ZK_CoreData.h"
#include "game/items/ZK_ItemSystem.h"
#include "game/items/ZK_SkillSystem.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {
namespace {

// Runs the skill system against the loaded archive and compares unlocks, cool-downs, levels, coins
// and bonuses with the table values. A test puts its state into the archive, calls InitAt to build
// the skills from it, drives ZK_SkillSystem and reads the result back through Skill. Restart ends
// with the archive loaded but no skills built, so InitAt has to follow it, and skill pointers
// taken earlier must not be used again.
class SkillSystemTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
  }
  /// A program start without screens: clock, archive from the data folder, skills.
  void Start() {
    GameScreens::Register(NoScreens::Shared());
    ZK_Time::instance()->Init();
    ZK_CoreData::instance()->LoadArchivedData();
  }
  /// The player stands at main-line level index `levelIndex`; the skills are built.
  ZK_SkillSystem* InitAt(int levelIndex) {
    // The index is set before Init because the unlocks are decided from it. emplace makes a fresh
    // record, so this also works on an archive without one, and drops whatever else the old record
    // held.
    ZK_CoreData::instance()->_archivedData._levelUnlockInfo.emplace()._curLevelIndex = levelIndex;
    ZK_SkillSystem* skills = ZK_SkillSystem::instance();
    skills->Init();
    return skills;
  }
  /// Quit (the archive written as the frame loop would) and start again.
  void Restart() {
    // Saving has to come before the reset: the archive in memory belongs to a singleton, and Start
    // reads it back from what was written.
    ZK_CoreData::instance()->RealSaveData();
    SingletonRegistry::ResetAll();
    Start();
  }
  // Looks the skill up on each call, so it stays usable across Restart and a repeated Init.
  static ZK_SkillBase* Skill(ESkillType type) { return ZK_SkillSystem::instance()->GetSkill(type); }
};

TEST_F(SkillSystemTest, SkillsAreOrderedByUnlockLevelAndUnlockedOncePassed) {
  struct Case {
    // Zero-based, so it equals the number of levels passed: 4 stands on level 5, and 5 has passed
    // it, which meets the potion's unlock level of 5.
    int levelIndex;
    std::vector<ESkillType> unlocked;
  };
  const Case cases[] = {
      {0, {}},
      {4, {}},  // standing on level 5, the potion's guide level: still locked
      {5, {ESkillType::Potion}},
      {14, {ESkillType::Potion, ESkillType::Gun}},
      {60, {ESkillType::Potion, ESkillType::Gun, ESkillType::Shoe, ESkillType::Reducer, ESkillType::Briefcase}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelIndex);
    ZK_SkillSystem* skills = InitAt(c.levelIndex);
    std::vector<ESkillType> order, unlocked;
    for (const auto& [type, skill] : skills->_skillDic) {
      order.push_back(type);
      if (skill->_isUnlock) unlocked.push_back(type);
    }
    // The order must hold whatever is unlocked. It differs from the archive list, whose first
    // record is the gun's.
    EXPECT_EQ(order, (std::vector<ESkillType>{ESkillType::Potion, ESkillType::Gun, ESkillType::Shoe,
                                              ESkillType::Reducer, ESkillType::Briefcase}));
    EXPECT_EQ(unlocked, c.unlocked);
  }
  EXPECT_EQ(ZK_SkillSystem::instance()->SkillUnlockLevels(), (std::vector<int>{5, 14, 23, 34, 43}));
  EXPECT_EQ(Skill(ESkillType::Potion)->_icon, "Image/Icon/Skill/Skill_Potion");
  // The shoe is unlocked here, at index 60, but it is passive and so reports Disable rather than
  // Usable.
  EXPECT_EQ(Skill(ESkillType::Shoe)->SkillState(), ESkillState::Disable);
}

TEST_F(SkillSystemTest, SettlementUnlocksAPassedSkillWithItsCoolDownClearedAndTheRedDot) {
  InitAt(4);
  Skill(ESkillType::Potion)->Record()._coolDown = 12;  // left over in an old archive
  ZK_SkillSystem* skills = ZK_SkillSystem::instance();
  skills->CheckUnlockSkill();
  EXPECT_FALSE(Skill(ESkillType::Potion)->_isUnlock) << "level 5 not yet passed";
  EXPECT_FALSE(skills->_showSkillRed);

  // Moving the index changes no skill by itself; the unlock happens in the CheckUnlockSkill call
  // that follows.
  ZK_CoreData::instance()->_archivedData._levelUnlockInfo->_curLevelIndex = 5;  // level 5 passed
  skills->CheckUnlockSkill();
  EXPECT_TRUE(Skill(ESkillType::Potion)->_isUnlock);
  EXPECT_EQ(Skill(ESkillType::Potion)->CoolDown(), 0);
  EXPECT_TRUE(skills->_showSkillRed);
  EXPECT_FALSE(Skill(ESkillType::Gun)->_isUnlock);
}

TEST_F(SkillSystemTest, CoolDownSurvivesARestartAndAnUpgradeEndsIt) {
  InitAt(60);
  ZK_SkillSystem* skills = ZK_SkillSystem::instance();
  skills->UseSkillPotion();
  EXPECT_TRUE(ZK_ItemSystem::instance()->IsPotioning());
  EXPECT_EQ(Skill(ESkillType::Potion)->SkillState(), ESkillState::CoolDown);
  skills->UseSkillPotion();  // cooling down: nothing
  // Writes the archive with the full 60 s left. The 50 s expected after the restart therefore has
  // to come from the later save in Restart, which must include the time counted down since.
  ZK_CoreData::instance()->RealSaveData();
  // 400 steps of 0.025 s leave 60 - 10 = 50 s; the summed float steps are why the check allows a
  // tolerance.
  for (int i = 0; i < 400; ++i) skills->DoUpdate(0.025f);  // 10 s of frames
  EXPECT_NEAR(Skill(ESkillType::Potion)->CoolDown(), 50, 1e-3);

  Restart();
  InitAt(60);
  EXPECT_EQ(Skill(ESkillType::Potion)->SkillState(), ESkillState::CoolDown);
  EXPECT_NEAR(Skill(ESkillType::Potion)->CoolDown(), 50, 1e-3) << "as it stood when the program ended";
  EXPECT_EQ(Skill(ESkillType::Reducer)->SkillState(), ESkillState::Usable);

  ZK_CoreData::instance()->SetMoneyNumber(1000);
  EXPECT_TRUE(Skill(ESkillType::Potion)->UpgradeSkill(true));
  EXPECT_EQ(Skill(ESkillType::Potion)->SkillState(), ESkillState::Usable);
  EXPECT_EQ(Skill(ESkillType::Potion)->CoolDown(), 0);
  // Going from level 1 to 2 costs 200 of the 1000 coins.
  EXPECT_EQ(ZK_CoreData::instance()->MoneyNumber(), 800);

  Restart();
  InitAt(60);
  EXPECT_EQ(Skill(ESkillType::Potion)->SkillState(), ESkillState::Usable);
  EXPECT_EQ(Skill(ESkillType::Potion)->_skillLevel, 2);
  EXPECT_FLOAT_EQ(Skill(ESkillType::Potion)->_curParam, 50);
  ZK_SkillSystem::instance()->UseSkillPotion();
  // Level 2's own value, not the 50 s left over earlier: the upgrade had already brought the
  // cool-down to 0.
  EXPECT_FLOAT_EQ(Skill(ESkillType::Potion)->CoolDown(), 50) << "the new level's cool-down";
}

TEST_F(SkillSystemTest, ACoolDownThatRunsOutIsReadyAfterARestart) {
  InitAt(60);
  ZK_SkillSystem::instance()->UseSkillReducer();
  ZK_CoreData::instance()->RealSaveData();  // written with 60 s left
  // One step more than the 60 s needed, so the count also runs past the end.
  for (int i = 0; i < 61; ++i) ZK_SkillSystem::instance()->DoUpdate(1);
  EXPECT_EQ(Skill(ESkillType::Reducer)->SkillState(), ESkillState::Usable);
  Restart();
  InitAt(60);
  // Fails if the expiry never reaches the archive, since the earlier save would bring back 60 s.
  EXPECT_EQ(Skill(ESkillType::Reducer)->SkillState(), ESkillState::Usable);
}

TEST_F(SkillSystemTest, GunCoolsDownOnlyOnceItHasFired) {
  InitAt(60);
  ZK_SkillSystem* skills = ZK_SkillSystem::instance();
  skills->UseSkillGun();
  EXPECT_TRUE(ZK_ItemSystem::instance()->IsGunning());
  EXPECT_EQ(Skill(ESkillType::Gun)->SkillState(), ESkillState::Usable);
  // Reports the shot as fired; UseSkillGun alone leaves the skill Usable.
  skills->UseSkillGunSuccessed();
  EXPECT_EQ(Skill(ESkillType::Gun)->SkillState(), ESkillState::CoolDown);
  EXPECT_FLOAT_EQ(Skill(ESkillType::Gun)->CoolDown(), 90);
}

TEST_F(SkillSystemTest, UpgradesNeedTheCoinsAndStopAtTheTop) {
  struct Case {
    const char* what;
    // The level before the upgrade. From level 1 the price is 200, so 250 coins leave 50 and 199
    // is one short; the four prices lead up to level 5, the top.
    int level;
    int money;
    bool isSpend;
    bool upgraded;
    int moneyAfter;
  };
  const Case cases[] = {
      {"paid", 1, 250, true, true, 50},
      {"too little money", 1, 199, true, false, 199},
      {"free (a reward)", 1, 0, false, true, 0},
      {"top level", 5, 5000, true, false, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Five equal records with no cool-down, one per skill, set before InitAt so that the skills
    // are built at this level.
    ZK_CoreData::instance()->_archivedData._skillArchiveInfoList = std::vector<SSkillArchiveInfo>(5, {c.level, 0});
    InitAt(60);
    ZK_CoreData::instance()->SetMoneyNumber(c.money);
    ZK_SkillBase* shoe = Skill(ESkillType::Shoe);
    EXPECT_EQ(shoe->UpgradeSkill(c.isSpend), c.upgraded);
    EXPECT_EQ(shoe->_skillLevel, c.level + (c.upgraded ? 1 : 0));
    // The level is held both in the skill and in its archive record, and the two must agree after
    // a refused upgrade too.
    EXPECT_EQ(shoe->Record()._level, shoe->_skillLevel);
    EXPECT_EQ(ZK_CoreData::instance()->MoneyNumber(), c.moneyAfter);
  }
}

TEST_F(SkillSystemTest, PassiveBonusesFollowUnlockAndLevel) {
  struct Case {
    int levelIndex;
    int skillLevel;
    float speedUp;
    float goldBonus;
  };
  // At index 30 only the shoe counts: level 3 gives 1 + 0.2, while the briefcase, locked until 43,
  // leaves gold at 1. At index 50 and level 5 both count: 1 + 0.3 and 1 + 5 * 0.1.
  const Case cases[] = {{10, 1, 1.f, 1.f}, {30, 3, 1.2f, 1.f}, {50, 1, 1.1f, 1.1f}, {50, 5, 1.3f, 1.5f}};
  for (const Case& c : cases) {
    // Joins both numbers, so the two rows at index 50 show up as 501 and 505.
    SCOPED_TRACE(c.levelIndex * 10 + c.skillLevel);
    ZK_CoreData::instance()->_archivedData._skillArchiveInfoList =
        std::vector<SSkillArchiveInfo>(5, {c.skillLevel, 0});
    ZK_SkillSystem* skills = InitAt(c.levelIndex);
    EXPECT_FLOAT_EQ(skills->SpeedUp(), c.speedUp);
    EXPECT_FLOAT_EQ(skills->GoldBonus(), c.goldBonus);
  }
}

TEST_F(SkillSystemTest, ResetAllSkillCDReadiesEveryActiveSkill) {
  ZK_SkillSystem* skills = InitAt(60);
  skills->UseSkillPotion();
  skills->UseSkillReducer();
  skills->UseSkillGun();
  // Without this the gun would have no cool-down for the reset to clear.
  skills->UseSkillGunSuccessed();
  skills->ResetAllSkillCD();
  for (ESkillType type : {ESkillType::Gun, ESkillType::Reducer, ESkillType::Potion}) {
    EXPECT_EQ(Skill(type)->SkillState(), ESkillState::Usable);
    EXPECT_EQ(Skill(type)->CoolDown(), 0);
  }
  EXPECT_EQ(Skill(ESkillType::Shoe)->SkillState(), ESkillState::Disable);
}

TEST_F(SkillSystemTest, AShortArchiveListIsFilledUpWithFreshRecords) {
  // A single record: level 3 with 7 s of cool-down left.
  ZK_CoreData::instance()->_archivedData._skillArchiveInfoList = std::vector<SSkillArchiveInfo>{{3, 7}};
  InitAt(60);
  const auto& list = *ZK_CoreData::instance()->_archivedData._skillArchiveInfoList;
  // Stops the test here if the list is short, as the indexing below would read past its end.
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0], (SSkillArchiveInfo{3, 7})) << "the first table row's record is kept";
  EXPECT_EQ(Skill(ESkillType::Gun)->_skillLevel, 3);
  EXPECT_EQ(Skill(ESkillType::Gun)->SkillState(), ESkillState::CoolDown);
  EXPECT_EQ(list[4], SSkillArchiveInfo{});
}

}  // namespace
}  // namespace tiptoe::test
