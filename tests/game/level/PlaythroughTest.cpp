// Plays shipped floors from spawn to exit with scripted fingers, through the
// real start-up, the loader and the main scene.
#include "tests/game/level/GameRun.h"
#include "tests/game/level/ShippedFloors.h"

namespace tiptoe::test {
namespace {

using S = EGameState;

// Maps an angle reported in 0 to 360 onto the signed side, so it can be compared with a signed
// pitch: 350 becomes -10, while 20 and exactly 180 come back unchanged.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// Adds nothing to GameRun; it only gives the tests below their own suite name.
class PlaythroughTest : public GameRun {};

// Takes its expected values from the game itself before the run, then checks the win against both
// the scene's progress and the archived copy.
TEST_F(PlaythroughTest, FirstLevelFromSpawnToExitRaisesProgressAndPaysItsCoins) {
  Boot({}, "guide1");
  ASSERT_TRUE(StepUntilState(S::GameMain, 100));
  // These are read on the main screen because the win changes both the coins and the level index.
  const int coinsBefore = data().MoneyNumber();
  const int levelBefore = scene()._archiveInfo._curLevelIndex;
  const int levelCoins = scene().CurrLevelMoneyNumber();
  EXPECT_EQ(scene()._curLevelInfo._levelPrefab, "Level/Formal/guide1");
  // A floor without coins would let the payment check below hold even if nothing was paid.
  EXPECT_GT(levelCoins, 0);

  ASSERT_TRUE(StepUntilState(S::SettlementSucceed, 400));
  // The whole history is compared, so a repeated, skipped or additional state fails the test even
  // when the run still ends in a win.
  EXPECT_EQ(states, (std::vector<S>{S::Loading, S::GameMain, S::Playing, S::GamePassing, S::SettlementSucceed}));
  EXPECT_EQ(scene()._archiveInfo._curLevelIndex, levelBefore + 1);
  EXPECT_EQ(data().MoneyNumber(), coinsBefore + levelCoins);
  // Asserted rather than expected, since the next line dereferences it.
  ASSERT_TRUE(data()._archivedData._levelUnlockInfo);
  EXPECT_EQ(data()._archivedData._levelUnlockInfo->_curLevelIndex, levelBefore + 1);
}

// Drives the tilt with a raw touch instead of a finger script, then compares three things: the
// requested pitch, the pitch reached so far and the rotation really applied to the level's root.
TEST_F(PlaythroughTest, ASpaceLevelTiltsNoFurtherThanItsLimitAndTheAgentSlidesDownhill) {
  Boot(Plot(ELevelType::Space));
  ASSERT_TRUE(StepUntilState(S::Playing, 100));
  ZK_Character* agent = ZK_Character::existing();
  // Taken before the touch, as the slide is measured against it.
  const float startZ = agent->transform()->position().z;
  // A long drag up: far more than 20 degrees' worth.
  TouchDown(0, Vec2(540, 400));
  Step(1, GameBoot::kDefaultHeadlessDt);
  // Moves 40 pixels a frame for 30 frames, from y 400 to y 1600, with a step after each move so
  // that the game sees a drag and not one jump.
  for (int i = 1; i <= 30; ++i) {
    TouchMove(0, Vec2(540, 400 + 40 * i));
    Step(1, GameBoot::kDefaultHeadlessDt);
  }
  // Lifts at the last dragged position, so the release itself adds no movement.
  TouchUp(0, Vec2(540, 1600));
  // Ten frames with no finger down give the current pitch time to close in on its target and the
  // agent time to slide.
  Step(10, GameBoot::kDefaultHeadlessDt);
  const ZK_LevelTilt& tilt = scene()._levelTilt;
  // The target must sit exactly on the limit, while the current pitch may still be approaching it;
  // hence the window from 19 to 20.001 below.
  EXPECT_FLOAT_EQ(tilt._pitch, 20);
  EXPECT_LE(tilt._currentPitch, 20.001f);
  EXPECT_GT(tilt._currentPitch, 19);
  // The far side went down: the agent slides towards it, and the level stays tilted.
  EXPECT_GT(agent->transform()->position().z, startZ + 1);
  // Ties the stored pitch to the transform, so a tilt that was computed but never applied would
  // fail here.
  EXPECT_NEAR(Signed(scene()._rotateRoot->eulerAngles().x), tilt._currentPitch, 0.01f);
}

// Puts the agent straight below the limit instead of steering it off an edge; -10.5 is half a unit
// past -10, and a single frame must be enough to fail the run and kill the agent.
TEST_F(PlaythroughTest, FallingBelowMinusTenFailsTheRun) {
  Boot({}, "guide1");
  ASSERT_TRUE(StepUntilState(S::Playing, 100));
  ZK_Character::existing()->transform()->SetPosition(Vec3(0, -10.5f, 0));
  Step(1, GameBoot::kDefaultHeadlessDt);
  EXPECT_EQ(game().GameState(), S::Revive);
  EXPECT_EQ(ZK_Character::existing()->CharacterState(), ECharacterState::Dead);
}

class ShippedFloorTest : public GameRun, public ::testing::WithParamInterface<ShippedFloorRow> {};

// The states a winning walk passes through, by how the table says it ends.
std::vector<S> StatesOfAWin(const std::string& end) {
  if (end == "exit") return {S::Loading, S::GameMain, S::Playing, S::GamePassing, S::SettlementSucceed};
  // A skill's guide level pauses at its cage until the guide form is confirmed.
  if (end == "exit-guide")
    return {S::Loading, S::GameMain, S::Playing, S::Pause, S::Playing, S::GamePassing, S::SettlementSucceed};
  // Both agents of a mirror level reach their exits while the run stays Playing.
  if (end == "exit-both") return {S::Loading, S::GameMain, S::Playing, S::SettlementSucceed};
  return {};
}

TEST_P(ShippedFloorTest, ScriptedFingerReachesTheExit) {
  const ShippedFloorRow& run = GetParam();
  const std::vector<S> expected = StatesOfAWin(run.end);
  ASSERT_FALSE(expected.empty()) << "a winning walk ends in exit, exit-guide or exit-both, not " << run.end;
  Boot(run.options, run.finger);
  PressSkills(run.skills);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntilState(S::SettlementSucceed, 700)) << "ended in " << GameStateName(game().GameState());
  EXPECT_EQ(states, expected);
  EXPECT_EQ(scene()._curLevelInfo._levelPrefab, "Level/Formal/" + run.finger);
  ExpectGuardsInsideTheWalls();
}

// The rows are the winning walks of fingers/floors.txt.
INSTANTIATE_TEST_SUITE_P(Floors, ShippedFloorTest, ::testing::ValuesIn(ShippedFloorRows(false)),
                         [](const auto& info) { return info.param.Name(); });

}  // namespace
}  // namespace tiptoe::test
