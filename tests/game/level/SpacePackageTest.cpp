// The Space package played end to end with the screens on: every stage from
// its own scripted finger, each success screen's close button starting the
// next stage, and the first completion's reward paid once on the way to the
// reward screen.
#include <string>

#include "engine/platform/NativeBridge.h"
#include "engine/ui/Text.h"
#include "game/SUIFW/UIManager.h"
#include "game/level/GameRun.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/ScreenKit.h"

namespace tiptoe::test {
namespace {

using S = EGameState;
using D = ScreenDriver;
constexpr float kDt = GameBoot::kDefaultHeadlessDt;
constexpr int kStages = 6;
constexpr int kReward = 300;

class SpacePackageTest : public GameRun {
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
  /// Steps until the stage is passed; the coins the pass itself paid (the
  /// frame it turned SettlementSucceed), apart from coins picked up on the way.
  int CoinsPaidByThePass() {
    int before = data().MoneyNumber();
    for (int i = 0; i < 700 && game().GameState() != S::SettlementSucceed; ++i) {
      before = data().MoneyNumber();
      EXPECT_NE(game().GameState(), S::Revive) << "the finger failed the stage";
      if (game().GameState() == S::Revive) return -1;
      Step(1, kDt);
    }
    EXPECT_EQ(game().GameState(), S::SettlementSucceed);
    return data().MoneyNumber() - before;
  }
  SPlotPackageArchiveInfo& Progress() { return scene()._plotPackageArchiveInfo[ELevelType::Space]; }
};

TEST_F(SpacePackageTest, EveryStageFromTheFirstToTheRewardScreenPaysTheRewardOnce) {
  NativeBridge::Reset();
  GameBootOptions options = Plot(ELevelType::Space, 1);
  options.screens = true;
  Boot(options, "space_01");
  for (int stage = 1; stage <= kStages; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const std::string floor = "space_0" + std::to_string(stage);
    ASSERT_TRUE(StepUntilState(S::Playing, 200));
    ASSERT_EQ(scene()._curLevelInfo._levelPrefab, "Level/Formal/" + floor);
    ASSERT_EQ(Progress()._curLevelIndex, stage - 1);
    if (stage > 1) PlayFinger(floor);

    const int paid = CoinsPaidByThePass();
    ASSERT_TRUE(D::Shown("PlotSettlementSucceed"));
    EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextLevel"), screens::TxtFmt(59, stage));
    if (stage < kStages) {
      EXPECT_EQ(paid, 0) << "a middle stage pays nothing";
      EXPECT_FALSE(Progress()._isCashing);
      // The bar fills to this stage, then the close button starts the next one.
      ASSERT_TRUE(StepUntil([] { return D::Visible("PlotSettlementSucceed", "BtnClose"); }, 200));
      EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextProgress"), std::to_string(stage) + "/6");
      ASSERT_TRUE(D::Press("PlotSettlementSucceed", "BtnClose"));
      Step(1, kDt);
      EXPECT_FALSE(D::Shown("PlotSettlementSucceed"));
      continue;
    }
    EXPECT_EQ(paid, kReward) << "the last stage pays the package's reward with the pass";
    EXPECT_TRUE(Progress()._isCashing);
    EXPECT_EQ(Progress()._curLevelIndex, 0) << "the package starts over";
  }

  // The full bar hands over to the reward screen by itself.
  const int coins = data().MoneyNumber();
  ASSERT_TRUE(StepUntil([] { return D::Shown("GetPlotReward"); }, 200));
  EXPECT_FALSE(D::Shown("PlotSettlementSucceed"));
  EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextProgress"), "6/6");
  EXPECT_EQ(TextOf("GetPlotReward", "TextName"), screens::Txt(201));
  EXPECT_EQ(TextOf("GetPlotReward", "TextCoin"), "+" + std::to_string(kReward));
  ASSERT_TRUE(D::Press("GetPlotReward", "BtnClose"));
  ASSERT_TRUE(StepUntilState(S::GameMain, 20));
  Step(40, kDt);
  EXPECT_EQ(data().MoneyNumber(), coins) << "showing and closing the reward pays nothing more";
  ASSERT_TRUE(data()._archivedData._plotPackageArchiveInfoDic);
  EXPECT_TRUE(data()._archivedData._plotPackageArchiveInfoDic->at(ELevelType::Space)._isCashing);
}

}  // namespace
}  // namespace tiptoe::test
