// The level catalogue on the shipped tables (50 main-line levels in five
// chapters of ten, eight plot packages) and the main scene.
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/level/ZK_EndGame.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneLoading.h"
#include "game/player/ZK_Camera.h"
#include "game/player/ZK_Character2.h"
#include "tests/game/level/GameRun.h"
#include "tests/game/services/ScriptedBridge.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

using S = EGameState;

// Runs the tests on a booted game whose native calls go to a scripted bridge. The tests move
// progress by writing the archive directly or by playing through the game's own calls, then read
// the scene manager's public state.
class ZK_SceneManagerTest : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    // Keeping the bridge lets a test read back which native calls the game made, and with which
    // arguments.
    bridge = InstallScriptedBridge();
  }
  void BootToMain(GameBootOptions options = {}) {
    Boot(options);
    ASSERT_TRUE(StepUntilState(S::GameMain, 100));
  }
  // Takes a zero-based index, so 2 means level 3. The chapter info is derived from the index and
  // would describe the old level without the recalculation. No floor is loaded here: a test that
  // needs the level itself calls RefreshLevel afterwards.
  void SetLevelIndex(int index) {
    scene()._archiveInfo._curLevelIndex = index;
    scene().CalculateCurChapterInfo();
  }
  int MainLineLength() { return static_cast<int>(scene()._levelList.size()); }
  std::shared_ptr<ScriptedBridge> bridge;
};

TEST_F(ZK_SceneManagerTest, ChaptersAndTheOpenEndedChapterAfterTheMainLine) {
  BootToMain();
  ASSERT_EQ(MainLineLength(), 50);
  struct Case {
    int index, chapter, position, max, begin, end;
  };
  // The index is zero-based, while position, begin and end count from 1. Index 71 is 21 past the
  // 50 main-line levels: one full chapter of 20 is behind it, so the range begins at 50 + 20 + 1 =
  // 71 and the position is 21 - 20 + 1 = 2. The chapter index stays 5 throughout endless play.
  const Case cases[] = {
      {0, 0, 1, 10, 1, 10},   {9, 0, 10, 10, 1, 10},  // the last of chapter 1
      {10, 1, 1, 10, 11, 20},                          // a boundary picks the following chapter
      {49, 4, 10, 10, 41, 50},
      {50, 5, 1, 20, 51, 70},  // endless play: chapters of 20 counted from the end of the main line
      {71, 5, 2, 20, 71, 90},  {69, 5, 20, 20, 51, 70},
  };
  for (const Case& c : cases) {
    SetLevelIndex(c.index);
    const SCurChapterInfo& info = scene()._curChapterInfo;
    EXPECT_EQ(info._curChapterIndex, c.chapter) << "index " << c.index;
    EXPECT_EQ(info._curLevelIndex, c.position) << "index " << c.index;
    EXPECT_EQ(info._maxLevelNumber, c.max) << "index " << c.index;
    EXPECT_EQ(scene().GetCurChapterData()._beginNumber, c.begin) << "index " << c.index;
    EXPECT_EQ(scene().GetCurChapterData()._endNumber, c.end) << "index " << c.index;
  }
  SetLevelIndex(9);
  EXPECT_TRUE(scene()._curChapterInfo.IsCurChapLastestLevel());
}

TEST_F(ZK_SceneManagerTest, RepeatListLeavesOutSkillLevelsAndCoversEndlessPlay) {
  BootToMain();
  // The skills unlock at levels 5, 14, 23, 34 and 43.
  ASSERT_EQ(ZK_SkillSystem::instance()->SkillUnlockLevels(), (std::vector<int>{5, 14, 23, 34, 43}));
  scene().InitRepeatLevel();
  const auto& repeat = scene()._repeatLevelList;
  ASSERT_EQ(repeat.size(), 27u);  // levels 21..50 without 23, 34 and 43
  std::vector<int> ids;
  for (const SLevelInfo& level : repeat) ids.push_back(level._id);
  std::vector<int> sorted = ids;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_NE(ids, sorted) << "the repeat list is shuffled";
  // The excluded values are level numbers, hence the minus one: level 23 sits at list index 22.
  for (int excluded : {23, 34, 43}) EXPECT_EQ(std::count(ids.begin(), ids.end(), scene()._levelList[excluded - 1]._id), 0);

  // The offsets go round the 27 entries: 27 wraps to entry 0, 28 to entry 1, and 61 to entry 7
  // after two full rounds.
  for (int k : {0, 5, 27, 28, 61}) {
    SetLevelIndex(MainLineLength() + k);
    scene().RefreshLevel();
    EXPECT_EQ(scene()._curLevelInfo._id, repeat[k % repeat.size()]._id) << "k " << k;
  }
  // With no entries there is no size to take a remainder by, so the refresh must fall back to the
  // first main-line level, whatever the offset.
  scene()._repeatLevelList.clear();
  SetLevelIndex(MainLineLength() + 3);
  scene().RefreshLevel();
  EXPECT_EQ(scene()._curLevelInfo._id, scene()._levelList[0]._id);
}

TEST_F(ZK_SceneManagerTest, ATakenKeyCardStaysGoneOnRetries) {
  BootToMain();
  SetLevelIndex(2);  // level 3 shows a key card
  scene().RefreshLevel();
  ASSERT_TRUE(scene()._curLevelInfo._isShowCard);
  const int keys = data().CardNumber();
  // Besides adding the key, this records the level's zero-based index, 2, in the archive. That
  // record outlives the level info, which is set up again on a refresh.
  scene().AddCard();
  EXPECT_EQ(data().CardNumber(), keys + 1);
  EXPECT_EQ(data()._archivedData._levelUnlockInfo->_cardIndex, 2);
  // Two rounds show that the card stays hidden on later retries too, not just on the first one.
  for (int retry = 0; retry < 2; ++retry) {
    game().CharacterReviveSucceed();
    scene().RefreshLevel();
    EXPECT_FALSE(scene()._curLevelInfo._isShowCard);
  }
}

TEST_F(ZK_SceneManagerTest, PassingOrSkippingPaysTheLevelsCoinsAndRaisesProgress) {
  // Level 4 has index 3, so passing it must leave index 4, which is position 5 in the first
  // chapter.
  BootToMain(Level(4));
  const int coins = data().MoneyNumber();
  const int pay = scene().CurrLevelMoneyNumber();
  EXPECT_EQ(pay, 45);
  ZK_SkillBase* briefcase = ZK_SkillSystem::instance()->GetSkill(ESkillType::Briefcase);
  // The skill is unlocked by hand with a bonus of one half: 45 * 1.5 = 67.5, which becomes 67
  // coins.
  briefcase->_isUnlock = true;
  briefcase->_curParam = 0.5f;
  EXPECT_EQ(scene().CurrLevelMoneyNumber(), 67);  // truncated
  // Locked again so that the skip pays the plain 45 coins held in pay.
  briefcase->_isUnlock = false;
  // Cleared so that the exact comparison below sees just the calls the skip makes.
  bridge->calls.clear();
  scene().CB_Skip();
  EXPECT_EQ(game().GameState(), S::SettlementSucceed);
  EXPECT_EQ(scene()._archiveInfo._curLevelIndex, 4);
  // The native side counts levels from 1: the fifth is reached.
  EXPECT_EQ(bridge->Calls("setLevel"), (std::vector<NativeCall>{{"setLevel", {"i32:5"}}}));
  EXPECT_EQ(data().MoneyNumber(), coins + pay);
  EXPECT_EQ(scene()._curChapterInfo._curLevelIndex, 5);
}

TEST_F(ZK_SceneManagerTest, APlotPackageWrapsAfterItsLastLevelAndPaysItsRewardOnce) {
  BootToMain();
  std::vector<int> paid;  // every change of the coin count, as it happens
  SPlotPackageInfo& package = scene()._plotPackageDic.at(ELevelType::Space);
  const int count = static_cast<int>(package._levelInfoList.size());
  ASSERT_EQ(count, 6);
  // Every stage on the first stage's floor: the count does not wait for the others to ship.
  for (SLevelInfo& stage : package._levelInfoList) stage._levelPrefab = package._levelInfoList[0]._levelPrefab;
  // The first round earns the reward on its last stage; the second replays the whole package to
  // show that the wrapped progress does not earn it again.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < count; ++i) {
      game().SelectLevelTypeToPlay(ELevelType::Space);
      EXPECT_EQ(scene()._curLevelInfo._id, package._levelInfoList[i]._id);
      // Read after the stage is selected and right before the pass, so the difference is what the
      // pass alone paid. Passes that pay nothing leave no entry, and twelve passes must therefore
      // yield a single 300.
      const int coins = data().MoneyNumber();
      game().GamePass();
      if (data().MoneyNumber() != coins) paid.push_back(data().MoneyNumber() - coins);
      EXPECT_EQ(game().GameState(), S::SettlementSucceed);
    }
    EXPECT_EQ(package.GetTrailingProgressString(), "0/6");
    // The package still counts as finished although its stage count has gone back to 0.
    EXPECT_TRUE(package.IsMaxLevel());
  }
  EXPECT_EQ(paid, std::vector<int>{300}) << "the package's 300 coins, once";
  EXPECT_TRUE(scene().PlotProgress(ELevelType::Space)._isCashing);
  EXPECT_EQ(scene()._archiveInfo._curLevelIndex, 0) << "plot levels leave the main line alone";
  ASSERT_TRUE(data()._archivedData._plotPackageArchiveInfoDic);
  EXPECT_TRUE(data()._archivedData._plotPackageArchiveInfoDic->at(ELevelType::Space)._isCashing);
}

TEST_F(ZK_SceneManagerTest, UnlockingAPackageNeedsItsLevelAndCountsAds) {
  BootToMain();
  const SPlotPackageInfo& package = scene().PlotPackageDic().at(ELevelType::Space);  // from level 8
  const int needed = package.GetUnlockParem();
  // Progress is still at the first level, so this request must be refused without using up one of
  // the needed ads.
  scene().UnlockPlotLevel(ELevelType::Space);
  EXPECT_EQ(package.GetUnlockParem(), needed) << "too early";
  EXPECT_FALSE(package.IsLevelCheck());
  // Index 7 is level 8, the first at which the package may be unlocked. From here a request lowers
  // the remaining count by one.
  SetLevelIndex(7);
  EXPECT_TRUE(package.IsLevelCheck());
  scene().UnlockPlotLevel(ELevelType::Space);
  EXPECT_EQ(package.GetUnlockParem(), needed - 1);
  scene().RefreshPlotRemind();
  EXPECT_TRUE(scene().isPlotRemind);
  scene().ResetPlotRemind();
  EXPECT_FALSE(scene().isPlotRemind);
}

// One unusable floor path and the log text it must produce. The name becomes the test's suffix, so
// it must be unique and hold just letters, digits or underscores.
struct StandInCase {
  const char* name;
  const char* prefab;
  const char* logged;
};

// GoogleTest finds this overload by argument type and prints the case with it; otherwise it would
// dump the struct's raw bytes, which are pointers.
void PrintTo(const StandInCase& c, std::ostream* os) {
  CaseFields(os).Field("name", c.name).Field("prefab", c.prefab).Field("logged", c.logged);
}

class FloorStandInTest : public ZK_SceneManagerTest, public ::testing::WithParamInterface<StandInCase> {};

// The level left behind is on another floor, so a stale copy of it (or of the
// unusable template) would show as a second child of the root.
TEST_P(FloorStandInTest, TheGuideFloorStandsInAloneUnderTheRoot) {
  BootToMain();
  SetLevelIndex(2);
  scene().RefreshLevel();
  ASSERT_NE(scene()._curLevelData.Get(), nullptr);
  // Guards the premise: if level 3 already stood on the guide floor, finding that floor later
  // would prove nothing.
  ASSERT_NE(scene()._curLevelData->gameObject()->name(), "guide1(Clone)");
  // Changes the loaded catalogue after level 3 is up, so the bad path is first met by the refresh
  // for index 3, inside the log capture.
  scene()._levelList[3]._levelPrefab = GetParam().prefab;
  LogCapture log;
  SetLevelIndex(3);
  scene().RefreshLevel();
  // A frame passes before the root's children are counted, so the check covers the settled scene
  // and not the middle of the refresh.
  Step(1, GameBoot::kDefaultHeadlessDt);

  EXPECT_TRUE(log.Contains(GetParam().logged));
  ASSERT_NE(scene()._curLevelData.Get(), nullptr);
  EXPECT_EQ(scene()._curLevelData->gameObject()->name(), "guide1(Clone)");
  Transform* root = scene()._rotateRoot.Get();
  EXPECT_EQ(scene()._curLevelData->transform()->parent(), root);
  ASSERT_EQ(root->childCount(), 1);
  EXPECT_EQ(root->GetChild(0), scene()._curLevelData->transform());
  EXPECT_EQ(scene()._curLevelInfo._id, 4) << "played as level 4, with its own record";
}

// The three cases fail at different points: a path with no prefab, no path at all, and a prefab
// that exists but is not a floor.
INSTANTIATE_TEST_SUITE_P(
    Floors, FloorStandInTest,
    ::testing::Values(StandInCase{"Missing", "Level/Formal/no_such_floor", "关卡Level/Formal/no_such_floor找不到"},
                      StandInCase{"Empty", "", "关卡找不到"},
                      StandInCase{"NoFloorData", "Prefab/Props/Coin", "floor Prefab/Props/Coin has no ZK_FloorData"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZK_SceneManagerTest, StartUpListsTheLevelsWithoutAFloor) {
  BootToMain();
  scene()._levelList[1]._levelPrefab = "Level/Formal/no_such_floor";
  std::vector<int> missing;
  for (const SLevelInfo* level : scene().LevelsWithoutFloor()) missing.push_back(level->_id);
  // Looks for single ids instead of comparing the whole list, because other levels may lack a
  // floor as well.
  EXPECT_NE(std::find(missing.begin(), missing.end(), 2), missing.end());
  EXPECT_EQ(std::find(missing.begin(), missing.end(), 1), missing.end()) << "a shipped floor";
}

TEST_F(ZK_SceneManagerTest, FloorSetUpPlacesTheAgentsAndTheLookFollowsTheLevelType) {
  BootToMain();
  ZK_Character* agent = ZK_Character::existing();
  ZK_Character2* agent2 = ZK_Character2::existing();
  ASSERT_TRUE(agent && agent2);
  ZK_FloorData* floor = scene()._curLevelData.Get();
  EXPECT_TRUE(agent->transform()->IsChildOf(floor->transform()));
  // An agent is placed one unit above its spawn point; the tolerance allows for small movement
  // since then.
  EXPECT_NEAR(glm::distance(agent->transform()->position(), floor->SpwanPos->position() + Vec3(0, 1, 0)), 0, 0.05f);
  EXPECT_FALSE(agent2->gameObject()->activeSelf());
  EXPECT_TRUE(scene()._objWallDeadSmall->activeSelf());

  game().SelectLevelTypeToPlay(ELevelType::Mirror);
  EXPECT_TRUE(agent2->gameObject()->activeSelf());
  floor = scene()._curLevelData.Get();
  ASSERT_TRUE(floor->SpwanPos2);
  EXPECT_NEAR(glm::distance(agent2->transform()->position(), floor->SpwanPos2->position() + Vec3(0, 1, 0)), 0, 0.05f);
  // Without a second spawn point agent 2 stands at (0, 1, 0).
  floor->SpwanPos2.Reset();
  // Set-up is run again by hand on the same floor, since selecting the level anew could bring back
  // the spawn point just dropped.
  floor->Init(scene()._curLevelInfo);
  EXPECT_EQ(agent2->transform()->position(), Vec3(0, 1, 0));

  // A camera that fits itself to each floor stands where the floor fills the
  // screen; one that does not keeps the catalogue's placement by level type.
  ASSERT_TRUE(ZK_Camera::existing());
  // Must be off before the next level is selected, or the camera would not stand at the catalogue
  // positions compared below.
  ZK_Camera::existing()->_isAdapterCamera = false;
  game().SelectLevelTypeToPlay(ELevelType::Small);
  EXPECT_FALSE(scene()._objWallDeadSmall->activeSelf());
  EXPECT_TRUE(scene()._objWallDeadBig->activeSelf());
  EXPECT_EQ(Camera::main()->transform()->position(), scene()._normalCameraPos + scene()._miniTypeCameraDvalue);
  EXPECT_FALSE(scene()._SpotLight->gameObject()->activeSelf());

  game().SelectLevelTypeToPlay(ELevelType::Dark);
  EXPECT_TRUE(scene()._SpotLight->gameObject()->activeSelf());
  EXPECT_FALSE(scene()._staticDayLight->gameObject()->activeSelf());
  EXPECT_EQ(RenderSettings::ambientSkyColor(), scene()._darkAmbientSkyColor);
  // Dark follows Small here, so this also shows that the small level's camera offset does not
  // linger.
  EXPECT_EQ(Camera::main()->transform()->position(), scene()._normalCameraPos);
}

TEST_F(ZK_SceneManagerTest, TheChapterBossStandsAtTheExitAndIsKnockedOver) {
  BootToMain(Level(10));
  ZK_FloorData* floor = scene()._curLevelData.Get();
  ASSERT_TRUE(scene()._curChapterInfo.IsCurChapLastestLevel());
  ASSERT_TRUE(floor->_guideBoss) << "chapter 1's boss skin " << scene().GetCurChapterData()._bossID;
  Rigidbody* boss = floor->_guideBoss.Get();
  EXPECT_EQ(boss->transform()->parent(), floor->_endGame->transform());
  EXPECT_EQ(boss->transform()->localPosition(), ZK_FloorData::kBossOffset);
  EXPECT_EQ(boss->gameObject()->layer(), Layers::NameToLayer("Boss"));
  // Fully frozen, the boss cannot be pushed by physics until HitBoss lifts the constraints.
  EXPECT_EQ(boss->constraints(), RigidbodyConstraints::FreezeAll);
  EXPECT_TRUE(scene().IsBossFloor());
  EXPECT_EQ(scene().GetCurUIColor(), scene()._uiColorBoss);
  Animator* anim = floor->_guideBossAnim.Get();
  ASSERT_NE(anim, nullptr);
  // Taken before half a second of play (20 steps of 0.025) so that the idle animation's change of
  // scale can be seen.
  const Vec3 rest = boss->transform()->localScale();
  Step(20, 0.025f);
  EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Idle")) << "the boss waits at the exit, breathing";
  EXPECT_NE(boss->transform()->localScale(), rest);

  floor->HitBoss();
  EXPECT_EQ(boss->constraints(), RigidbodyConstraints::None);
  // Checked without another step: the hit itself must give the boss its speed.
  EXPECT_GT(glm::length(boss->velocity()), 1.f);
}

TEST_F(ZK_SceneManagerTest, ALastLevelWhoseBossSkinIsUnknownHasNoBoss) {
  BootToMain(Level(10));
  // Shows that the boss is there with the shipped skin, so its absence after the refresh comes
  // from the changed id.
  ASSERT_TRUE(scene()._curLevelData->_guideBoss);
  scene()._chapterList[scene()._curChapterInfo._curChapterIndex]._bossID = 99999;  // no skin has this Uid
  scene().RefreshLevel();
  // Being the last level of a chapter is not enough to make a boss floor; the boss must have been
  // created too.
  EXPECT_FALSE(scene().IsBossFloor());
  EXPECT_FALSE(scene()._curLevelData->_guideBoss);
  scene()._curLevelData->HitBoss();  // nothing to knock over
}

// Progress is the fraction divided by 0.89, as a whole percentage: 0.5 / 0.89 = 0.5618 gives 56.
// The result is not capped, so a fraction of 1 gives 112 and callers must expect values above 100.
TEST(ZK_SceneLoadingTest, ProgressCountsPointEightyNineAsDone) {
  EXPECT_EQ(ZK_SceneLoading::ProgressFor(0.f), 0);
  EXPECT_EQ(ZK_SceneLoading::ProgressFor(0.5f), 56);
  EXPECT_EQ(ZK_SceneLoading::ProgressFor(0.89f), 100);
  EXPECT_EQ(ZK_SceneLoading::ProgressFor(1.f), 112);
}

}  // namespace
}  // namespace tiptoe::test
