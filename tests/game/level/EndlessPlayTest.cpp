// Past the main line's last level the game goes on with its shuffled repeat
// list: levels 51, 52 and 53 are played one after the other through the
// success screen, each on the repeat entry it is due, each a real floor won
// with its own scripted finger.
#include <algorithm>
#include <set>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/resources/Template.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/screens/ScreenDriver.h"
#include "tests/game/level/GameRun.h"

namespace tiptoe::test {
namespace {

using S = EGameState;
using D = ScreenDriver;
constexpr float kDt = GameBoot::kDefaultHeadlessDt;
class EndlessPlayTest : public GameRun {};

TEST_F(EndlessPlayTest, LevelsFiftyOneToFiftyThreePlayTheShuffledRepeatFloorsInTurn) {
  // The seed only fixes which three repeat floors come first (here a chapter-4
  // floor, the final boss and a revolving-door floor); the game draws a new
  // order at every start.
  Platform::SetRandomSeed(9);
  GameBootOptions options = Level(51);
  options.screens = true;
  Boot(options);
  ASSERT_TRUE(StepUntilState(S::GameMain, 200));
  const int mainLine = static_cast<int>(scene()._levelList.size());
  ASSERT_EQ(mainLine, 50);
  ASSERT_EQ(scene()._archiveInfo._curLevelIndex, 50);

  // The repeat list holds every main-line level from 21 on except the skills'
  // guide levels, each once, in a shuffled order.
  const std::vector<int> guides = ZK_SkillSystem::instance()->SkillUnlockLevels();
  std::multiset<int> expected, repeated;
  for (int number = 21; number <= mainLine; ++number)
    if (std::find(guides.begin(), guides.end(), number) == guides.end()) expected.insert(number);
  std::vector<int> order;
  for (const SLevelInfo& level : scene()._repeatLevelList) {
    repeated.insert(level._id);
    order.push_back(level._id);
  }
  EXPECT_EQ(repeated, expected);
  EXPECT_FALSE(std::is_sorted(order.begin(), order.end())) << "the repeat list is not shuffled";

  for (int k = 0; k < 3; ++k) {
    const SLevelInfo& due = scene()._repeatLevelList[k % scene()._repeatLevelList.size()];
    SCOPED_TRACE("level " + std::to_string(mainLine + k + 1) + " on " + due._levelPrefab);
    ASSERT_TRUE(StepUntilState(S::GameMain, 400));
    ASSERT_EQ(scene()._archiveInfo._curLevelIndex, mainLine + k);
    EXPECT_EQ(scene()._curLevelInfo._id, due._id);
    ASSERT_EQ(scene()._curLevelInfo._levelPrefab, due._levelPrefab);
    ASSERT_TRUE(Templates::Load(due._levelPrefab)) << "a repeat level without a floor of its own";
    // Endless play is cut into open chapters of twenty from the main line's end.
    EXPECT_EQ(scene()._curChapterInfo._curLevelIndex, k + 1);
    EXPECT_EQ(scene()._curChapterInfo._maxLevelNumber, 20);

    PlayFinger(due._levelPrefab.substr(due._levelPrefab.rfind('/') + 1));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([&] { return game().GameState() == S::SettlementSucceed || game().GameState() == S::Revive; },
                          900));
    ASSERT_EQ(game().GameState(), S::SettlementSucceed) << "the floor's finger did not win it";
    EXPECT_EQ(scene()._archiveInfo._curLevelIndex, mainLine + k + 1);

    if (k == 2) break;
    // The success screen's close row takes the player to the next level.
    ASSERT_TRUE(StepUntil([] { return D::Visible("SettlementSucceed", "BtnRoot"); }, 200));
    ASSERT_TRUE(D::Press("SettlementSucceed", "BtnClose"));
    Step(2, kDt);
  }
}

}  // namespace
}  // namespace tiptoe::test
