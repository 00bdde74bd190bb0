// A shipped level played by its scripted finger with the screens on, as the
// program runs it. The screens' loading form carries the loader one frame
// later than the bare game, which moves the physics steps against the
// finger's times; the finger must win at every step phase.
#include <gtest/gtest.h>

#include "game/screens/ScreenDriver.h"
#include "tests/game/level/GameRun.h"

namespace tiptoe::test {
namespace {

class ScreensPlaythrough : public GameRun, public ::testing::WithParamInterface<int> {};

TEST_P(ScreensPlaythrough, LockedDoorLevelIsWonWithTheScreensOn) {
  // 0.025 s frames against 0.02 s steps: four frames give the four phases.
  Step(GetParam(), GameBoot::kDefaultHeadlessDt);
  GameBootOptions options = Level(9);
  options.screens = true;
  Boot(options, "c1_l09");
  ASSERT_TRUE(StepUntilState(EGameState::SettlementSucceed, 800)) << "stuck at the locked door: key not taken";
  Step(2, GameBoot::kDefaultHeadlessDt);
  EXPECT_TRUE(ScreenDriver::Shown("SettlementSucceed"));
}

INSTANTIATE_TEST_SUITE_P(StepPhases, ScreensPlaythrough, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return "Phase" + std::to_string(info.param); });

}  // namespace
}  // namespace tiptoe::test
