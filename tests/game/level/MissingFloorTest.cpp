// A level whose floor is not shipped, met on the real start-up with the
// screens on: no other floor is played in its place, progress stays where it
// was, and the player is told the level is not available yet.
#include <algorithm>

#include "engine/ui/Text.h"
#include "game/SUIFW/UIManager.h"
#include "game/level/GameRun.h"
#include "game/level/ZK_FloorData.h"
#include "game/localization/LanguageMgr.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/ScreenKit.h"

namespace tiptoe::test {
namespace {

using S = EGameState;
using D = ScreenDriver;
constexpr float kDt = GameBoot::kDefaultHeadlessDt;
constexpr const char* kNoFloor = "Level/Formal/no_such_floor";

class MissingFloorTest : public GameRun {
 protected:
  void BootWithScreens(GameBootOptions options, const std::string& finger = {}) {
    options.screens = true;
    Boot(options, finger);
    ASSERT_TRUE(StepUntilState(S::GameMain, 200));
  }
  static std::string TipsText() {
    auto* text = screens::Get<Text>(UIManager::GetInstance()->GetUI("Tips")->gameObject(), "TextTips");
    return text ? text->text : "<none>";
  }
  static std::string NotAvailableText() { return LanguageMgr::GetInstance()->ShowText(801); }
  /// A new finger: the winning script's own may still be down.
  void Tap(Vec2 p) {
    TouchDown(7, p);
    Step(1, kDt);
    TouchUp(7, p);
    Step(2, kDt);
  }
  bool Played() const { return std::count(states.begin(), states.end(), S::Playing) > 0; }
};

TEST_F(MissingFloorTest, TheLevelAfterAWinWithoutAFloorIsNotPlayedAndTheMenuSaysSo) {
  BootWithScreens({}, "guide1");
  scene()._levelList[1]._levelPrefab = kNoFloor;
  ASSERT_TRUE(StepUntilState(S::SettlementSucceed, 400));
  const int coins = data().MoneyNumber();
  game().GameContinue();
  Step(3, kDt);

  EXPECT_EQ(game().GameState(), S::GameMain);
  EXPECT_FALSE(scene().HasFloor()) << "the won floor or a stand-in would be played as level 2";
  EXPECT_TRUE(D::Shown("Main"));
  ASSERT_TRUE(D::Shown("Tips"));
  EXPECT_FALSE(NotAvailableText().empty());
  EXPECT_EQ(TipsText(), NotAvailableText());

  // Closed, a tap on the empty menu starts no run and tells again.
  states.clear();
  ASSERT_TRUE(D::Press("Tips", "BtnOK"));
  Step(2, kDt);
  ASSERT_FALSE(D::Shown("Tips"));
  Tap(Vec2(540, 1000));
  EXPECT_FALSE(Played());
  EXPECT_TRUE(D::Shown("Tips"));
  ASSERT_TRUE(data()._archivedData._levelUnlockInfo);
  EXPECT_EQ(data()._archivedData._levelUnlockInfo->_curLevelIndex, 1);
  EXPECT_EQ(data().MoneyNumber(), coins);
}

struct PlotCase {
  const char* name;
  /// Asked by the success screen after a won stage rather than from the menu.
  bool afterAWin;
};

void PrintTo(const PlotCase& c, std::ostream* os) { *os << c.name; }

class MissingPlotFloorTest : public MissingFloorTest, public ::testing::WithParamInterface<PlotCase> {};

TEST_P(MissingPlotFloorTest, AStageWithoutAFloorGoesBackToThePlotWindow) {
  const bool afterAWin = GetParam().afterAWin;
  BootWithScreens(afterAWin ? Plot(ELevelType::Space, 1) : GameBootOptions{}, afterAWin ? "space_01" : "");
  std::vector<SLevelInfo>& stages = scene()._plotPackageDic.at(ELevelType::Space)._levelInfoList;
  ASSERT_GE(stages.size(), 2u);
  const int missing = afterAWin ? 1 : 0;
  stages[missing]._levelPrefab = kNoFloor;
  if (afterAWin) {
    ASSERT_TRUE(StepUntilState(S::SettlementSucceed, 700));
    ASSERT_TRUE(StepUntil([] { return D::Press("PlotSettlementSucceed", "BtnClose"); }, 400));
  } else {
    Step(3, kDt);
    states.clear();
    game().SelectLevelTypeToPlay(ELevelType::Space);
  }
  Step(3, kDt);

  EXPECT_EQ(game().GameState(), S::GameMain);
  if (!afterAWin) {
    EXPECT_FALSE(Played());
  }
  EXPECT_EQ(scene().CurLevelType(), ELevelType::Normal);
  ASSERT_TRUE(scene().HasFloor());
  EXPECT_EQ(scene()._curLevelData->gameObject()->name(), "guide1(Clone)") << "the menu's own floor";
  EXPECT_TRUE(D::Shown("PlotWindow"));
  ASSERT_TRUE(D::Shown("Tips"));
  EXPECT_EQ(TipsText(), NotAvailableText());
  EXPECT_EQ(scene().PlotProgress(ELevelType::Space)._curLevelIndex, missing);
  EXPECT_EQ(scene()._archiveInfo._curLevelIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, MissingPlotFloorTest,
                         ::testing::Values(PlotCase{"FromTheMenu", false}, PlotCase{"AfterAWonStage", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tiptoe::test
