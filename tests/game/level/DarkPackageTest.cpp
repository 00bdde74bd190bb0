// The Dark package on the real start-up: each stage won in a skin without the
// knife too, and the package played end to end with the screens on, each stage
// from its own scripted finger under the night look (the spot light over the
// agent, the HUD's dark mask), each success screen's close button starting the
// next stage, and the first completion paying the package's reward exactly once
// on the way to the reward screen.
#include <string>

#include "engine/platform/NativeBridge.h"
#include "engine/render/Light.h"
#include "engine/ui/Text.h"
#include "game/SUIFW/UIManager.h"
#include "game/level/GameRun.h"
#include "game/player/ZK_Import.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/props/MC_Knife.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/ScreenKit.h"

namespace tiptoe::test {
namespace {

using S = EGameState;
using D = ScreenDriver;
constexpr float kDt = GameBoot::kDefaultHeadlessDt;

class DarkPackageTest : public GameRun {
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
  bool SpotLightOn() {
    Light* spot = scene()._SpotLight.Get();
    return spot && spot->gameObject()->activeInHierarchy();
  }
  /// Steps until the stage ends; the coins the pass itself paid (the frame it
  /// turned SettlementSucceed), apart from coins picked up on the way.
  int CoinsPaidByThePass() {
    int before = data().MoneyNumber();
    for (int i = 0; i < 700 && game().GameState() != S::SettlementSucceed && game().GameState() != S::Revive; ++i) {
      before = data().MoneyNumber();
      Step(1, kDt);
    }
    return data().MoneyNumber() - before;
  }
  SPlotPackageArchiveInfo& Progress() { return scene()._plotPackageArchiveInfo[ELevelType::Dark]; }
};

TEST_F(DarkPackageTest, EveryStageAtNightThenTheRewardScreenPaysTheRewardOnce) {
  NativeBridge::Reset();
  GameBootOptions options = Plot(ELevelType::Dark, 1);
  options.screens = true;
  Boot(options, "dark_01");
  ASSERT_TRUE(StepUntilState(S::Playing, 200));
  const SPlotPackageInfo* package = scene().GetCurPlotLevelInfo();
  ASSERT_NE(package, nullptr);
  const int stages = static_cast<int>(package->_levelInfoList.size());
  ASSERT_EQ(stages, 6);
  const int reward = package->_rewardValue;
  ASSERT_GT(reward, 0);

  for (int stage = 1; stage <= stages; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const std::string floor = "dark_0" + std::to_string(stage);
    ASSERT_TRUE(StepUntilState(S::Playing, 200));
    ASSERT_EQ(scene()._curLevelInfo._levelPrefab, "Level/Formal/" + floor);
    ASSERT_EQ(Progress()._curLevelIndex, stage - 1);
    Step(1, kDt);
    EXPECT_TRUE(SpotLightOn()) << "every stage of the package is played at night";
    EXPECT_TRUE(D::Visible("Game", "DarkMask"));
    if (stage > 1) PlayFinger(floor);

    const int paid = CoinsPaidByThePass();
    ASSERT_EQ(game().GameState(), S::SettlementSucceed) << "the finger failed the stage";
    ASSERT_TRUE(D::Shown("PlotSettlementSucceed"));
    EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextLevel"), screens::TxtFmt(59, stage));
    if (stage < stages) {
      EXPECT_EQ(paid, 0) << "a middle stage pays nothing";
      EXPECT_FALSE(Progress()._isCashing);
      ASSERT_TRUE(StepUntil([] { return D::Visible("PlotSettlementSucceed", "BtnClose"); }, 200));
      // A finger still held would steer the next stage's agent.
      ASSERT_TRUE(StepUntil([] { return ZK_Import::GetFingers(false).empty(); }, 400));
      EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextProgress"), std::to_string(stage) + "/" + std::to_string(stages));
      ASSERT_TRUE(D::Press("PlotSettlementSucceed", "BtnClose"));
      Step(1, kDt);
      continue;
    }
    EXPECT_EQ(paid, reward) << "the last stage pays the reward with the pass";
    EXPECT_TRUE(Progress()._isCashing);
    EXPECT_EQ(Progress()._curLevelIndex, 0) << "the package starts over";
  }

  // The bar fills to the end and hands over to the reward screen by itself.
  const int coins = data().MoneyNumber();
  ASSERT_TRUE(StepUntil([] { return D::Shown("GetPlotReward"); }, 200));
  EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextProgress"), "6/6");
  EXPECT_EQ(TextOf("GetPlotReward", "TextName"), screens::Txt(package->_nameID));
  EXPECT_EQ(TextOf("GetPlotReward", "TextCoin"), "+" + std::to_string(reward));
  ASSERT_TRUE(D::Press("GetPlotReward", "BtnClose"));
  ASSERT_TRUE(StepUntilState(S::GameMain, 20));
  Step(40, kDt);
  EXPECT_EQ(data().MoneyNumber(), coins) << "showing and closing the reward pays nothing more";
  EXPECT_FALSE(SpotLightOn()) << "back on the main screen the night look is gone";
  ASSERT_TRUE(data()._archivedData._plotPackageArchiveInfoDic);
  EXPECT_TRUE(data()._archivedData._plotPackageArchiveInfoDic->at(ELevelType::Dark)._isCashing);
}

// The default wardrobe's skin carries the knife, which kills a patrol caught up
// with from behind; every stage must also be won in a bought skin without it.
class DarkStageWithoutKnifeTest : public GameRun, public ::testing::WithParamInterface<int> {};

TEST_P(DarkStageWithoutKnifeTest, TheWinningFingerNeedsNoKnife) {
  const int stage = GetParam();
  Boot(Plot(ELevelType::Dark, stage), "dark_0" + std::to_string(stage));
  ASSERT_TRUE(StepUntilState(S::Playing, 100));
  ZK_SkinSystem::instance()->SetCurSkinID(1);  // a default skin, not a granted one
  ASSERT_FALSE(ZK_Character::existing()->_knife->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return game().GameState() == S::SettlementSucceed || game().GameState() == S::Revive; }, 700));
  EXPECT_EQ(game().GameState(), S::SettlementSucceed);
}

INSTANTIATE_TEST_SUITE_P(Stages, DarkStageWithoutKnifeTest, ::testing::Range(1, 7),
                         [](const auto& info) { return "dark_0" + std::to_string(info.param); });

}  // namespace
}  // namespace tiptoe::test
