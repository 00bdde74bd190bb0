// The headless walk the README gives for the whole Mirror package, played on
// the real start-up.
#include <algorithm>
#include <string>

#include "engine/platform/NativeBridge.h"
#include "game/screens/PressScript.h"
#include "game/screens/ScreenDriver.h"
#include "tests/game/level/GameRun.h"

namespace tiptoe::test {
namespace {

using S = EGameState;
using D = ScreenDriver;

class MirrorPackageTest : public GameRun {};

// The headless walk the README gives for the real program: one finger file for
// all six stages and the presses of each success screen's button, timed from
// the program's start (each press waits for its button to show).
constexpr const char* kWalkPresses =
    "PlotSettlementSucceed/BtnClose@9.15,PlotSettlementSucceed/BtnClose@15.65,PlotSettlementSucceed/BtnClose@23.65,"
    "PlotSettlementSucceed/BtnClose@33.55,PlotSettlementSucceed/BtnClose@41.65,GetPlotReward/BtnClose@60";

TEST_F(MirrorPackageTest, TheShippedWalkPlaysThePackageToItsRewardAndBack) {
  NativeBridge::Reset();
  GameBootOptions options = Plot(ELevelType::Mirror, 1);
  options.screens = true;
  Boot(options, "walks/mirror_package");
  std::string error;
  auto presses = PressScript::Parse(kWalkPresses, error);
  ASSERT_TRUE(presses) << error;
  PressScript* script = world->AddSystem<PressScript>(std::move(*presses));
  ASSERT_TRUE(StepUntilState(S::Playing, 200));
  const int coinsAtStart = data().MoneyNumber();
  const int reward = scene().GetCurPlotLevelInfo()->_rewardValue;

  ASSERT_TRUE(StepUntil([&] { return D::Shown("GetPlotReward") || game().GameState() == S::Revive; }, 2600));
  ASSERT_NE(game().GameState(), S::Revive) << "a stage of the walk failed";
  EXPECT_EQ(std::count(states.begin(), states.end(), S::SettlementSucceed), 6);
  EXPECT_EQ(data().MoneyNumber(), coinsAtStart + reward);
  ASSERT_TRUE(StepUntil([&] { return script->Done(); }, 800));
  EXPECT_EQ(script->failed(), 0);
  EXPECT_EQ(game().GameState(), S::GameMain);
  EXPECT_EQ(data().MoneyNumber(), coinsAtStart + reward);
}

}  // namespace
}  // namespace tiptoe::test
