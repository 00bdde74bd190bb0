// The Mirror package on the real start-up: each stage won in a skin without
// the knife too, and the headless walk the README gives for the whole package.
#include <algorithm>
#include <string>

#include "engine/platform/NativeBridge.h"
#include "game/level/GameRun.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/props/MC_Knife.h"
#include "game/screens/PressScript.h"
#include "game/screens/ScreenDriver.h"

namespace tiptoe::test {
namespace {

using S = EGameState;
using D = ScreenDriver;

class MirrorPackageTest : public GameRun {};

// The default wardrobe's skin carries the knife, which kills a patrol caught up
// with from behind; every stage must also be won in a bought skin without it.
class MirrorStageWithoutKnifeTest : public GameRun, public ::testing::WithParamInterface<int> {};

TEST_P(MirrorStageWithoutKnifeTest, TheWinningFingerNeedsNoKnife) {
  const int stage = GetParam();
  Boot(Plot(ELevelType::Mirror, stage), "mirror_0" + std::to_string(stage));
  ASSERT_TRUE(StepUntilState(S::Playing, 100));
  ZK_SkinSystem::instance()->SetCurSkinID(1);  // a default skin, not a granted one
  ASSERT_FALSE(ZK_Character::existing()->_knife->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return game().GameState() == S::SettlementSucceed || game().GameState() == S::Revive; }, 700));
  EXPECT_EQ(game().GameState(), S::SettlementSucceed);
}

INSTANTIATE_TEST_SUITE_P(Stages, MirrorStageWithoutKnifeTest, ::testing::Range(1, 7),
                         [](const auto& info) { return "mirror_0" + std::to_string(info.param); });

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
