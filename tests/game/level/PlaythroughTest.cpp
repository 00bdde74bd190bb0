// Plays shipped floors from spawn to exit with scripted fingers, through the
// real start-up, the loader and the main scene.
#include "game/level/GameRun.h"

namespace tiptoe::test {
namespace {

using S = EGameState;

float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

class PlaythroughTest : public GameRun {};

TEST_F(PlaythroughTest, FirstLevelFromSpawnToExitRaisesProgressAndPaysItsCoins) {
  Boot({}, "guide1");
  ASSERT_TRUE(StepUntilState(S::GameMain, 100));
  const int coinsBefore = data().MoneyNumber();
  const int levelBefore = scene()._archiveInfo._curLevelIndex;
  const int levelCoins = scene().CurrLevelMoneyNumber();
  EXPECT_EQ(scene()._curLevelInfo._levelPrefab, "Level/Formal/guide1");
  EXPECT_GT(levelCoins, 0);

  ASSERT_TRUE(StepUntilState(S::SettlementSucceed, 400));
  EXPECT_EQ(states, (std::vector<S>{S::Loading, S::GameMain, S::Playing, S::GamePassing, S::SettlementSucceed}));
  EXPECT_EQ(scene()._archiveInfo._curLevelIndex, levelBefore + 1);
  EXPECT_EQ(data().MoneyNumber(), coinsBefore + levelCoins);
  ASSERT_TRUE(data()._archivedData._levelUnlockInfo);
  EXPECT_EQ(data()._archivedData._levelUnlockInfo->_curLevelIndex, levelBefore + 1);
}

TEST_F(PlaythroughTest, ASpaceLevelTiltsNoFurtherThanItsLimitAndTheAgentSlidesDownhill) {
  Boot(Plot(ELevelType::Space));
  ASSERT_TRUE(StepUntilState(S::Playing, 100));
  ZK_Character* agent = ZK_Character::existing();
  const float startZ = agent->transform()->position().z;
  // A long drag up: far more than 20 degrees' worth.
  TouchDown(0, Vec2(540, 400));
  Step(1, GameBoot::kDefaultHeadlessDt);
  for (int i = 1; i <= 30; ++i) {
    TouchMove(0, Vec2(540, 400 + 40 * i));
    Step(1, GameBoot::kDefaultHeadlessDt);
  }
  TouchUp(0, Vec2(540, 1600));
  Step(10, GameBoot::kDefaultHeadlessDt);
  const ZK_LevelTilt& tilt = scene()._levelTilt;
  EXPECT_FLOAT_EQ(tilt._pitch, 20);
  EXPECT_LE(tilt._currentPitch, 20.001f);
  EXPECT_GT(tilt._currentPitch, 19);
  // The far side went down: the agent slides towards it, and the level stays tilted.
  EXPECT_GT(agent->transform()->position().z, startZ + 1);
  EXPECT_NEAR(Signed(scene()._rotateRoot->eulerAngles().x), tilt._currentPitch, 0.01f);
}

TEST_F(PlaythroughTest, FallingBelowMinusTenFailsTheRun) {
  Boot({}, "guide1");
  ASSERT_TRUE(StepUntilState(S::Playing, 100));
  ZK_Character::existing()->transform()->SetPosition(Vec3(0, -10.5f, 0));
  Step(1, GameBoot::kDefaultHeadlessDt);
  EXPECT_EQ(game().GameState(), S::Revive);
  EXPECT_EQ(ZK_Character::existing()->CharacterState(), ECharacterState::Dead);
}

struct FloorRun {
  const char* finger;
  GameBootOptions options;
  std::vector<S> states;
};

class ShippedFloorTest : public GameRun, public ::testing::WithParamInterface<FloorRun> {};

TEST_P(ShippedFloorTest, ScriptedFingerReachesTheExit) {
  const FloorRun& run = GetParam();
  Boot(run.options, run.finger);
  ASSERT_TRUE(StepUntilState(S::SettlementSucceed, 700)) << "ended in " << GameStateName(game().GameState());
  EXPECT_EQ(states, run.states);
  EXPECT_EQ(scene()._curLevelInfo._levelPrefab, std::string("Level/Formal/") + run.finger);
}

const std::vector<S> kMainLine = {S::Loading, S::GameMain, S::Playing, S::GamePassing, S::SettlementSucceed};
// A skill's guide level pauses at its cage until the guide form is confirmed,
// so it is played with the screens on.
const std::vector<S> kGuideLevel = {S::Loading, S::GameMain, S::Playing,         S::Pause,
                                    S::Playing, S::GamePassing, S::SettlementSucceed};
GameBootOptions WithScreens(GameBootOptions options) {
  options.screens = true;
  return options;
}
const std::vector<S> kPlot = {S::Loading, S::GameMain, S::Playing, S::GamePassing, S::SettlementSucceed};
// Both agents of a mirror level reach their exits while the run stays Playing.
const std::vector<S> kMirror = {S::Loading, S::GameMain, S::Playing, S::SettlementSucceed};

INSTANTIATE_TEST_SUITE_P(Floors, ShippedFloorTest,
                         ::testing::Values(FloorRun{"c1_l02", Level(2), kMainLine}, FloorRun{"c1_l03", Level(3), kMainLine},
                                           FloorRun{"c1_l04", Level(4), kMainLine},
                                           FloorRun{"c1_l05", WithScreens(Level(5)), kGuideLevel},
                                           FloorRun{"c1_l06", Level(6), kMainLine}, FloorRun{"c1_l07", Level(7), kMainLine},
                                           FloorRun{"c1_l08", Level(8), kMainLine}, FloorRun{"c1_l09", Level(9), kMainLine},
                                           FloorRun{"c1_l10", Level(10), kMainLine}, FloorRun{"c2_l01", Level(11), kMainLine},
                                           FloorRun{"c2_l02", Level(12), kMainLine}, FloorRun{"c2_l03", Level(13), kMainLine},
                                           FloorRun{"c2_l04", WithScreens(Level(14)), kGuideLevel},
                                           FloorRun{"c2_l05", Level(15), kMainLine}, FloorRun{"c2_l06", Level(16), kMainLine},
                                           FloorRun{"c2_l07", Level(17), kMainLine},
                                           FloorRun{"c2_l08", Level(18), kMainLine}, FloorRun{"c2_l09", Level(19), kMainLine},
                                           FloorRun{"c2_l10", Level(20), kMainLine},
                                           FloorRun{"c3_l01", Level(21), kMainLine}, FloorRun{"c3_l02", Level(22), kMainLine},
                                           FloorRun{"c3_l03", WithScreens(Level(23)), kGuideLevel},
                                           FloorRun{"c3_l04", Level(24), kMainLine}, FloorRun{"c3_l05", Level(25), kMainLine},
                                           FloorRun{"c3_l06", Level(26), kMainLine},
                                           FloorRun{"c4_l04", WithScreens(Level(34)), kGuideLevel},
                                           FloorRun{"c4_l01", Level(31), kMainLine},
                                           FloorRun{"c4_l02", Level(32), kMainLine},
                                           FloorRun{"c4_l03", Level(33), kMainLine},
                                           FloorRun{"c4_l05", Level(35), kMainLine},
                                           FloorRun{"c4_l06", Level(36), kMainLine},
                                           FloorRun{"c5_l01", Level(41), kMainLine},
                                           FloorRun{"c5_l02", Level(42), kMainLine},
                                           FloorRun{"c5_l03", WithScreens(Level(43)), kGuideLevel},
                                           FloorRun{"c5_l04", Level(44), kMainLine},
                                           FloorRun{"c5_l05", Level(45), kMainLine},
                                           FloorRun{"c5_l06", Level(46), kMainLine},
                                           FloorRun{"c5_l07", Level(47), kMainLine},
                                           FloorRun{"c5_l08", Level(48), kMainLine},
                                           FloorRun{"c5_l09", Level(49), kMainLine},
                                           FloorRun{"c5_l10", Level(50), kMainLine},
                                           FloorRun{"small_01", Plot(ELevelType::Small), kPlot},
                                           FloorRun{"small_02", Plot(ELevelType::Small, 2), kPlot},
                                           FloorRun{"small_03", Plot(ELevelType::Small, 3), kPlot},
                                           FloorRun{"small_04", Plot(ELevelType::Small, 4), kPlot},
                                           FloorRun{"small_05", Plot(ELevelType::Small, 5), kPlot},
                                           FloorRun{"space_01", Plot(ELevelType::Space), kPlot},
                                           FloorRun{"space_02", Plot(ELevelType::Space, 2), kPlot},
                                           FloorRun{"space_03", Plot(ELevelType::Space, 3), kPlot},
                                           FloorRun{"space_04", Plot(ELevelType::Space, 4), kPlot},
                                           FloorRun{"space_05", Plot(ELevelType::Space, 5), kPlot},
                                           FloorRun{"space_06", Plot(ELevelType::Space, 6), kPlot},
                                           FloorRun{"mirror_01", Plot(ELevelType::Mirror), kMirror},
                                           FloorRun{"mirror_02", Plot(ELevelType::Mirror, 2), kMirror},
                                           FloorRun{"mirror_03", Plot(ELevelType::Mirror, 3), kPlot},
                                           FloorRun{"mirror_04", Plot(ELevelType::Mirror, 4), kMirror},
                                           FloorRun{"mirror_05", Plot(ELevelType::Mirror, 5), kPlot},
                                           FloorRun{"mirror_06", Plot(ELevelType::Mirror, 6), kMirror},
                                           FloorRun{"dark_01", Plot(ELevelType::Dark), kPlot},
                                           FloorRun{"dark_02", Plot(ELevelType::Dark, 2), kPlot},
                                           FloorRun{"dark_03", Plot(ELevelType::Dark, 3), kPlot},
                                           FloorRun{"dark_04", Plot(ELevelType::Dark, 4), kPlot},
                                           FloorRun{"dark_05", Plot(ELevelType::Dark, 5), kPlot},
                                           FloorRun{"dark_06", Plot(ELevelType::Dark, 6), kPlot}),
                         [](const auto& info) { return std::string(info.param.finger); });

void PrintTo(const FloorRun& run, std::ostream* os) { *os << run.finger; }

}  // namespace
}  // namespace tiptoe::test
