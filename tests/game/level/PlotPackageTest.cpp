// Each plot package played end to end with the screens on: every stage from
// its own scripted finger, each success screen's close button starting the
// next stage, and the first completion paying the package's reward exactly
// once on the way to the reward screen. Some packages must also be won stage
// by stage in a skin without the knife.
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "engine/render/Light.h"
#include "game/player/ZK_Character2.h"
#include "game/player/ZK_Import.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/props/MC_Knife.h"
#include "game/screens/ScreenDriver.h"
#include "game/services/EAnalyticsType.h"
#include "tests/game/level/ShippedFloors.h"
#include "tests/support/CaseFields.h"
#include "tests/support/ScreensFixture.h"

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
  bool twoAgents = false;
  /// The player's finger is off the floor before it reaches for the close
  /// button: a finger still held would steer the next stage's agents.
  bool liftsFinger = false;
  /// Played at night: the spot light over the agent and the HUD's dark mask.
  bool night = false;
  /// No coins to pick up on its floors: the player's coins change only by the reward.
  bool pickupFree = false;
  /// Every stage is won in a skin without the knife too.
  bool winsWithoutKnife = false;
};

void PrintTo(const PackageCase& c, std::ostream* os) {
  CaseFields(os)
      .Field("prefix", c.prefix)
      .Field("type", LevelTypeName(c.type))
      .Field("stages", c.stages)
      .Field("reward", c.reward)
      .Field("nameID", c.nameID)
      .Field("twoAgents", c.twoAgents)
      .Field("liftsFinger", c.liftsFinger)
      .Field("night", c.night)
      .Field("pickupFree", c.pickupFree)
      .Field("winsWithoutKnife", c.winsWithoutKnife);
}

/// The skill buttons a stage's winning walk presses (its floors.txt row).
std::string SkillsOf(const std::string& floor) {
  for (const ShippedFloorRow& row : ShippedFloorRows(false))
    if (row.finger == floor) return row.skills;
  return {};
}

constexpr PackageCase kPackages[] = {
    {.type = ELevelType::Space, .prefix = "space", .stages = 6, .reward = 300, .nameID = 201},
    {.type = ELevelType::Football, .prefix = "football", .stages = 5, .reward = 400, .nameID = 202},
    {.type = ELevelType::Mirror, .prefix = "mirror", .stages = 6, .reward = 500, .nameID = 203, .twoAgents = true,
     .liftsFinger = true, .pickupFree = true, .winsWithoutKnife = true},
    {.type = ELevelType::Glass, .prefix = "glass", .stages = 5, .reward = 700, .nameID = 205, .liftsFinger = true},
    {.type = ELevelType::Dark, .prefix = "dark", .stages = 6, .reward = 800, .nameID = 206, .liftsFinger = true,
     .night = true, .winsWithoutKnife = true},
    {.type = ELevelType::Small, .prefix = "small", .stages = 5, .reward = 1000, .nameID = 208, .liftsFinger = true,
     .winsWithoutKnife = true},
    {.type = ELevelType::Hard, .prefix = "hard", .stages = 6, .reward = 600, .nameID = 204, .liftsFinger = true,
     .pickupFree = true, .winsWithoutKnife = true},
    {.type = ELevelType::Kill, .prefix = "kill", .stages = 5, .reward = 900, .nameID = 207, .liftsFinger = true,
     .pickupFree = true},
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
  bool SpotLightOn() {
    Light* spot = scene()._SpotLight.Get();
    return spot && spot->gameObject()->activeInHierarchy();
  }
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
    if (c.night) {
      Step(1, kDt);
      EXPECT_TRUE(SpotLightOn()) << "every stage of the package is played at night";
      EXPECT_TRUE(D::Visible("Game", "DarkMask"));
    }
    if (stage > 1) PlayFinger(floor);
    PressSkills(SkillsOf(floor));
    ASSERT_FALSE(HasFatalFailure());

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
      if (c.liftsFinger) {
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
  if (c.night) {
    EXPECT_FALSE(SpotLightOn()) << "back on the main screen the night look is gone";
  }
  ASSERT_TRUE(data()._archivedData._plotPackageArchiveInfoDic);
  EXPECT_TRUE(data()._archivedData._plotPackageArchiveInfoDic->at(c.type)._isCashing);
}

INSTANTIATE_TEST_SUITE_P(Packages, PlotPackageTest, ::testing::ValuesIn(kPackages),
                         [](const auto& info) { return std::string(info.param.prefix); });

struct KnifeLessStage {
  ELevelType type;
  int stage;
  std::string floor;
};

void PrintTo(const KnifeLessStage& c, std::ostream* os) {
  CaseFields(os).Field("floor", c.floor).Field("type", LevelTypeName(c.type)).Field("stage", c.stage);
}

std::vector<KnifeLessStage> KnifeLessStages() {
  std::vector<KnifeLessStage> stages;
  for (const PackageCase& c : kPackages) {
    if (!c.winsWithoutKnife) continue;
    for (int stage = 1; stage <= c.stages; ++stage)
      stages.push_back({c.type, stage, std::string(c.prefix) + "_0" + std::to_string(stage)});
  }
  return stages;
}

// The default wardrobe's skin carries the knife, which kills a patrol caught up
// with from behind; every stage must also be won in a bought skin without it.
class PlotStageWithoutKnifeTest : public GameRun, public ::testing::WithParamInterface<KnifeLessStage> {};

TEST_P(PlotStageWithoutKnifeTest, TheWinningFingerNeedsNoKnife) {
  const KnifeLessStage& s = GetParam();
  Boot(Plot(s.type, s.stage), s.floor);
  ASSERT_TRUE(StepUntilState(S::Playing, 100));
  ZK_SkinSystem::instance()->SetCurSkinID(1);  // a default skin, not a granted one
  ASSERT_FALSE(ZK_Character::existing()->_knife->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return game().GameState() == S::SettlementSucceed || game().GameState() == S::Revive; }, 700));
  EXPECT_EQ(game().GameState(), S::SettlementSucceed);
}

INSTANTIATE_TEST_SUITE_P(Stages, PlotStageWithoutKnifeTest, ::testing::ValuesIn(KnifeLessStages()),
                         [](const auto& info) { return info.param.floor; });

}  // namespace
}  // namespace tiptoe::test
