// The Mirror package on the real start-up: each stage won in a skin without
// the knife too, and the package played end to end with the screens on, each
// stage from its own scripted finger with both agents on the floor, each success
// screen's close button starting the next stage, and the first completion paying
// the package's reward exactly once on the way to the reward screen.
#include <algorithm>
#include <string>

#include "engine/platform/NativeBridge.h"
#include "engine/ui/Text.h"
#include "game/SUIFW/UIManager.h"
#include "game/level/GameRun.h"
#include "game/player/ZK_Character2.h"
#include "game/player/ZK_Import.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/props/MC_Knife.h"
#include "game/screens/PressScript.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/ScreenKit.h"

namespace tiptoe::test {
namespace {

using S = EGameState;
using D = ScreenDriver;
constexpr float kDt = GameBoot::kDefaultHeadlessDt;

class MirrorPackageTest : public GameRun {
 protected:
  std::string TextOf(const std::string& form, const std::string& child) {
    auto* t = screens::Get<Text>(UIManager::GetInstance()->GetUI(form)->gameObject(), child);
    return t ? t->text : "<none>";
  }
  void PlayFinger(const std::string& name) {
    std::string error;
    auto text = ReadFile(FingerPath(name));
    ASSERT_TRUE(text) << name;
    auto script = FingerScript::Parse(*text, error);
    ASSERT_TRUE(script) << error;
    world->AddSystem<FingerScript>(std::move(*script));
  }
  SPlotPackageArchiveInfo& Progress() { return scene()._plotPackageArchiveInfo[ELevelType::Mirror]; }
};

TEST_F(MirrorPackageTest, EveryStageWithBothAgentsThenTheRewardScreenPaysTheRewardOnce) {
  NativeBridge::Reset();
  GameBootOptions options = Plot(ELevelType::Mirror, 1);
  options.screens = true;
  Boot(options, "mirror_01");
  ASSERT_TRUE(StepUntilState(S::Playing, 200));
  const SPlotPackageInfo* package = scene().GetCurPlotLevelInfo();
  ASSERT_NE(package, nullptr);
  const int stages = static_cast<int>(package->_levelInfoList.size());
  ASSERT_EQ(stages, 6);
  const int reward = package->_rewardValue;
  ASSERT_GT(reward, 0);
  const int coinsAtStart = data().MoneyNumber();

  for (int stage = 1; stage <= stages; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const std::string floor = "mirror_0" + std::to_string(stage);
    ASSERT_TRUE(StepUntilState(S::Playing, 200));
    ASSERT_EQ(scene()._curLevelInfo._levelPrefab, "Level/Formal/" + floor);
    ASSERT_EQ(Progress()._curLevelIndex, stage - 1);
    ASSERT_TRUE(ZK_Character2::existing()->gameObject()->activeInHierarchy()) << "the second agent plays every stage";
    if (stage > 1) PlayFinger(floor);

    ASSERT_TRUE(StepUntil([&] { return game().GameState() == S::SettlementSucceed || game().GameState() == S::Revive; }, 700));
    ASSERT_EQ(game().GameState(), S::SettlementSucceed) << "the finger failed the stage";
    ASSERT_TRUE(D::Shown("PlotSettlementSucceed"));
    EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextLevel"), screens::TxtFmt(59, stage));
    if (stage < stages) {
      EXPECT_EQ(data().MoneyNumber(), coinsAtStart) << "a middle stage pays nothing";
      EXPECT_FALSE(Progress()._isCashing);
      ASSERT_TRUE(StepUntil([] { return D::Visible("PlotSettlementSucceed", "BtnClose"); }, 200));
      // The player's finger is off the floor before it reaches for the button; a finger
      // still held would steer the next stage's agents.
      ASSERT_TRUE(StepUntil([] { return ZK_Import::GetFingers(false).empty(); }, 400));
      EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextProgress"), std::to_string(stage) + "/" + std::to_string(stages));
      ASSERT_TRUE(D::Press("PlotSettlementSucceed", "BtnClose"));
      Step(1, kDt);
      continue;
    }
    EXPECT_EQ(data().MoneyNumber(), coinsAtStart + reward) << "the last stage pays the reward with the pass";
    EXPECT_TRUE(Progress()._isCashing);
    EXPECT_EQ(Progress()._curLevelIndex, 0) << "the package starts over";
  }

  // The bar fills to the end and hands over to the reward screen by itself.
  ASSERT_TRUE(StepUntil([] { return D::Shown("GetPlotReward"); }, 200));
  EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextProgress"), "6/6");
  EXPECT_EQ(TextOf("GetPlotReward", "TextName"), screens::Txt(package->_nameID));
  EXPECT_EQ(TextOf("GetPlotReward", "TextCoin"), "+" + std::to_string(reward));
  ASSERT_TRUE(D::Press("GetPlotReward", "BtnClose"));
  ASSERT_TRUE(StepUntilState(S::GameMain, 20));
  Step(40, kDt);
  EXPECT_EQ(data().MoneyNumber(), coinsAtStart + reward) << "the whole package paid its reward once and nothing else";
  ASSERT_TRUE(data()._archivedData._plotPackageArchiveInfoDic);
  EXPECT_TRUE(data()._archivedData._plotPackageArchiveInfoDic->at(ELevelType::Mirror)._isCashing);
}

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
