// Plays shipped floors from spawn to exit with scripted fingers, through the
// real start-up, the loader and the main scene.
#include "game/level/GameRun.h"

namespace tiptoe::test {
namespace {

using S = EGameState;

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
const std::vector<S> kPlot = {S::Loading, S::GameMain, S::Playing, S::GamePassing, S::SettlementSucceed};
// Both agents of a mirror level reach their exits while the run stays Playing.
const std::vector<S> kMirror = {S::Loading, S::GameMain, S::Playing, S::SettlementSucceed};

INSTANTIATE_TEST_SUITE_P(Floors, ShippedFloorTest,
                         ::testing::Values(FloorRun{"c1_l02", Level(2), kMainLine}, FloorRun{"c1_l03", Level(3), kMainLine},
                                           FloorRun{"c1_l04", Level(4), kMainLine}, FloorRun{"c1_l05", Level(5), kMainLine},
                                           FloorRun{"small_01", Plot(ELevelType::Small), kPlot},
                                           FloorRun{"mirror_01", Plot(ELevelType::Mirror), kMirror}),
                         [](const auto& info) { return std::string(info.param.finger); });

void PrintTo(const FloorRun& run, std::ostream* os) { *os << run.finger; }

}  // namespace
}  // namespace tiptoe::test
