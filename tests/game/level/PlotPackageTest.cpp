// Each plot package played end to end with the screens on: every stage from
// its own scripted finger, each success screen's close button starting the
// next stage, and the first completion paying the package's reward exactly
// once on the way to the reward screen.
#include <ostream>
#include <string>

#include "engine/platform/NativeBridge.h"
#include "game/player/ZK_Character2.h"
#include "game/player/ZK_Import.h"
#include "game/screens/ScreenDriver.h"
#include "support/ScreensFixture.h"

namespace tiptoe::test {
namespace {

using S = EGameState;
using D = ScreenDriver;
constexpr float kDt = GameBoot::kDefaultHeadlessDt;

struct PackageCase {
  ELevelType type;
  /// Floors and fingers are "<prefix>_0N".
  const char* prefix;
  int stages;
  int reward;
  int nameID;
  /// The second agent plays every stage with the first.
  bool twoAgents;
  /// No coins to pick up on its floors: the player's coins change only by the reward.
  bool pickupFree;
};

void PrintTo(const PackageCase& c, std::ostream* os) { *os << c.prefix; }

constexpr PackageCase kPackages[] = {
    {ELevelType::Space, "space", 6, 300, 201, false, false},
    {ELevelType::Mirror, "mirror", 6, 500, 203, true, true},
};

class PlotPackageTest : public ScreensFixture, public ::testing::WithParamInterface<PackageCase> {
 protected:
  /// Steps until the stage is passed; the coins the pass itself paid (the
  /// frame it turned SettlementSucceed), apart from coins picked up on the way.
  int CoinsPaidByThePass() {
    int before = data().MoneyNumber();
    for (int i = 0; i < 700 && game().GameState() != S::SettlementSucceed; ++i) {
      before = data().MoneyNumber();
      if (game().GameState() == S::Revive) break;
      Step(1, kDt);
    }
    return data().MoneyNumber() - before;
  }
  SPlotPackageArchiveInfo& Progress() { return scene()._plotPackageArchiveInfo[GetParam().type]; }
};

TEST_P(PlotPackageTest, EveryStageFromTheFirstToTheRewardScreenPaysTheRewardOnce) {
  const PackageCase& c = GetParam();
  const std::string prefix = c.prefix;
  NativeBridge::Reset();
  GameBootOptions options = Plot(c.type, 1);
  options.screens = true;
  Boot(options, prefix + "_01");
  ASSERT_TRUE(StepUntilState(S::Playing, 200));
  const SPlotPackageInfo* package = scene().GetCurPlotLevelInfo();
  ASSERT_NE(package, nullptr);
  ASSERT_EQ(static_cast<int>(package->_levelInfoList.size()), c.stages);
  ASSERT_EQ(package->_rewardValue, c.reward);
  ASSERT_EQ(package->_nameID, c.nameID);
  const int coinsAtStart = data().MoneyNumber();

  for (int stage = 1; stage <= c.stages; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const std::string floor = prefix + "_0" + std::to_string(stage);
    ASSERT_TRUE(StepUntilState(S::Playing, 200));
    ASSERT_EQ(scene()._curLevelInfo._levelPrefab, "Level/Formal/" + floor);
    ASSERT_EQ(Progress()._curLevelIndex, stage - 1);
    if (c.twoAgents) {
      ASSERT_TRUE(ZK_Character2::existing()->gameObject()->activeInHierarchy()) << "the second agent plays every stage";
    }
    if (stage > 1) PlayFinger(floor);

    const int paid = CoinsPaidByThePass();
    ASSERT_EQ(game().GameState(), S::SettlementSucceed) << "the finger failed the stage";
    ASSERT_TRUE(D::Shown("PlotSettlementSucceed"));
    EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextLevel"), screens::TxtFmt(59, stage));
    if (stage < c.stages) {
      EXPECT_EQ(paid, 0) << "a middle stage pays nothing";
      if (c.pickupFree) {
        EXPECT_EQ(data().MoneyNumber(), coinsAtStart) << "a middle stage pays nothing";
      }
      EXPECT_FALSE(Progress()._isCashing);
      // The bar fills to this stage, then the close button starts the next one.
      ASSERT_TRUE(StepUntil([] { return D::Visible("PlotSettlementSucceed", "BtnClose"); }, 200));
      // The player's finger is off the floor before it reaches for the button; a finger
      // still held would steer the next stage's agents.
      if (c.twoAgents) {
        ASSERT_TRUE(StepUntil([] { return ZK_Import::GetFingers(false).empty(); }, 400));
      }
      EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextProgress"),
                std::to_string(stage) + "/" + std::to_string(c.stages));
      ASSERT_TRUE(D::Press("PlotSettlementSucceed", "BtnClose"));
      Step(1, kDt);
      EXPECT_FALSE(D::Shown("PlotSettlementSucceed"));
      continue;
    }
    EXPECT_EQ(paid, c.reward) << "the last stage pays the package's reward with the pass";
    if (c.pickupFree) {
      EXPECT_EQ(data().MoneyNumber(), coinsAtStart + c.reward);
    }
    EXPECT_TRUE(Progress()._isCashing);
    EXPECT_EQ(Progress()._curLevelIndex, 0) << "the package starts over";
  }

  // The full bar hands over to the reward screen by itself.
  const int coins = data().MoneyNumber();
  ASSERT_TRUE(StepUntil([] { return D::Shown("GetPlotReward"); }, 200));
  EXPECT_FALSE(D::Shown("PlotSettlementSucceed"));
  const std::string full = std::to_string(c.stages) + "/" + std::to_string(c.stages);
  EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextProgress"), full);
  EXPECT_EQ(TextOf("GetPlotReward", "TextName"), screens::Txt(c.nameID));
  EXPECT_EQ(TextOf("GetPlotReward", "TextCoin"), "+" + std::to_string(c.reward));
  ASSERT_TRUE(D::Press("GetPlotReward", "BtnClose"));
  ASSERT_TRUE(StepUntilState(S::GameMain, 20));
  Step(40, kDt);
  EXPECT_EQ(data().MoneyNumber(), coins) << "showing and closing the reward pays nothing more";
  if (c.pickupFree) {
    EXPECT_EQ(data().MoneyNumber(), coinsAtStart + c.reward) << "the whole package paid its reward once and nothing else";
  }
  ASSERT_TRUE(data()._archivedData._plotPackageArchiveInfoDic);
  EXPECT_TRUE(data()._archivedData._plotPackageArchiveInfoDic->at(c.type)._isCashing);
}

INSTANTIATE_TEST_SUITE_P(Packages, PlotPackageTest, ::testing::ValuesIn(kPackages),
                         [](const auto& info) { return std::string(info.param.prefix); });

}  // namespace
}  // namespace tiptoe::test
