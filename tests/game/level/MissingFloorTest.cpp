// A level whose floor is not shipped, met on the real start-up with the
// screens on: the guide floor stands in, and the run goes on as for any level.
#include "engine/core/Log.h"
#include "game/level/ZK_FloorData.h"
#include "game/screens/ScreenDriver.h"
#include "tests/game/level/GameRun.h"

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
  /// A new finger: the winning script's own may still be down.
  void Tap(Vec2 p) {
    TouchDown(7, p);
    Step(1, kDt);
    TouchUp(7, p);
    Step(2, kDt);
  }
  std::string FloorName() { return scene()._curLevelData ? scene()._curLevelData->gameObject()->name() : "<none>"; }
};

TEST_F(MissingFloorTest, TheLevelAfterAWinIsPlayedOnTheGuideFloor) {
  BootWithScreens({}, "guide1");
  scene()._levelList[1]._levelPrefab = kNoFloor;
  ASSERT_TRUE(StepUntilState(S::SettlementSucceed, 400));
  LogCapture log;
  game().GameContinue();
  Step(3, kDt);

  EXPECT_TRUE(log.Contains("关卡Level/Formal/no_such_floor找不到"));
  EXPECT_EQ(FloorName(), "guide1(Clone)");
  EXPECT_FALSE(D::Shown("Tips"));
  // The script's finger may still be down and start the run by itself.
  Tap(Vec2(540, 1000));
  EXPECT_EQ(game().GameState(), S::Playing);
  EXPECT_EQ(scene()._curLevelInfo._id, 2) << "played as level 2";
  EXPECT_EQ(data()._archivedData._levelUnlockInfo->_curLevelIndex, 1);
}

TEST_F(MissingFloorTest, APlotStageChosenFromTheMenuIsPlayedOnTheGuideFloor) {
  BootWithScreens({});
  std::vector<SLevelInfo>& stages = scene()._plotPackageDic.at(ELevelType::Space)._levelInfoList;
  ASSERT_FALSE(stages.empty());
  stages[0]._levelPrefab = kNoFloor;
  Step(3, kDt);
  LogCapture log;
  game().SelectLevelTypeToPlay(ELevelType::Space);
  Step(3, kDt);

  EXPECT_TRUE(log.Contains("关卡Level/Formal/no_such_floor找不到"));
  EXPECT_EQ(game().GameState(), S::Playing);
  EXPECT_EQ(scene().CurLevelType(), ELevelType::Space);
  EXPECT_EQ(FloorName(), "guide1(Clone)");
  EXPECT_EQ(scene()._curLevelInfo._id, stages[0]._id);
}

}  // namespace
}  // namespace tiptoe::test
