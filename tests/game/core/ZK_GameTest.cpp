// The game loop's state machine, run on the real start-up and main scene.
#include <filesystem>

#include "game/level/ZK_FloorData.h"
#include "game/player/ZK_Import.h"
#include "game/progression/ZK_RewardSystem.h"
#include "tests/game/level/GameRun.h"
#include "tests/game/services/ScriptedBridge.h"
#include "tests/support/RecordingScreens.h"

namespace tiptoe::test {
namespace {

using S = EGameState;

// Runs the booted game with a scripted native bridge, so that analytics calls can be counted. The
// recording screens stay out of play until a test registers them.
class ZK_GameTest : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    // Installed before a test calls Boot, so calls made during start-up are recorded as well.
    bridge = InstallScriptedBridge();
  }
  /// Level starts the analytics reported.
  int LevelStarts() const {
    int n = 0;
    // Adds 1 for each logged event whose second argument is the level start name. The at() call
    // throws if an event has fewer than two arguments.
    for (const NativeCall& call : bridge->Calls("logEvent")) n += call.args.at(1) == "s:LevelPlay";
    return n;
  }
  void BootToMain() {
    Boot();
    // A failed ASSERT only leaves this helper, not the test that called it, so later checks still
    // run and may fail as a consequence.
    ASSERT_TRUE(StepUntilState(S::GameMain, 100));
    Step(2, GameBoot::kDefaultHeadlessDt);
  }
  /// A touch on the level, as the player starts a run.
  void Tap() {
    // Press and release fall in separate frames, and the point must not be over any UI, or the
    // touch will not start a run.
    TouchDown(0, Vec2(540, 700));
    Step(1, GameBoot::kDefaultHeadlessDt);
    TouchUp(0, Vec2(540, 700));
    Step(1, GameBoot::kDefaultHeadlessDt);
  }
  ZK_FloorData* floor() { return scene()._curLevelData.Get(); }
  ECharacterState agentState() { return ZK_Character::existing()->CharacterState(); }
  std::shared_ptr<ScriptedBridge> bridge;
  RecordingScreens screens;
};

TEST_F(ZK_GameTest, NothingButTheLoaderRunsWhileLoading) {
  Boot();
  const auto archive = dataDir() / ZK_CoreData::kArchiveFileName;
  TouchDown(0, Vec2(540, 700));
  // 30 frames stay short of the 40 loading steps, so the state must be Loading in each of them.
  // The archive file may exist by then but must still be empty.
  for (int i = 0; i < 30; ++i) {
    Step(1, GameBoot::kDefaultHeadlessDt);
    ASSERT_EQ(game().GameState(), S::Loading);
    EXPECT_TRUE(ZK_Import::fingers().empty()) << "input was read in frame " << i;
    EXPECT_TRUE(!std::filesystem::exists(archive) || std::filesystem::file_size(archive) == 0);
  }
  // The bar's 40 steps, then the first floor.
  ASSERT_TRUE(StepUntilState(S::GameMain, 20));
  EXPECT_NE(floor(), nullptr);
  EXPECT_TRUE(game().IsInitialized());
}

TEST_F(ZK_GameTest, WritingTheCurrentStateChangesNothing) {
  BootToMain();
  // The floor pointer serves as a marker: entering GameMain again would build another level.
  ZK_FloorData* built = floor();
  const auto before = states;
  game().SetGameState(S::GameMain);
  Step(1, GameBoot::kDefaultHeadlessDt);
  EXPECT_EQ(floor(), built);
  EXPECT_EQ(states, before);
  // Had the write counted as a change, the last state would now be GameMain instead of Loading.
  EXPECT_EQ(game().LastGameState(), S::Loading);
}

TEST_F(ZK_GameTest, ATouchThatBeganOnAButtonNeverStartsARun) {
  BootToMain();
  GameObject* button = GameObject::Create("Button");
  button->SetLayer(Layers::kUI);
  // Reports a hit on the button for any position, so the finger counts as starting over the UI
  // wherever it lands.
  ZK_Import::SetGuiRaycaster([button](Vec2, std::vector<ZK_Import::RaycastResult>& hits) {
    hits.push_back({button});
    return true;
  });
  TouchDown(0, Vec2(540, 700));
  Step(1, GameBoot::kDefaultHeadlessDt);
  // Moving off the button while held keeps the finger's start over the UI.
  ZK_Import::SetGuiRaycaster(nullptr);
  TouchMove(0, Vec2(540, 900));
  Step(10, GameBoot::kDefaultHeadlessDt);
  EXPECT_EQ(game().GameState(), S::GameMain);
  TouchUp(0, Vec2(540, 900));
  Step(1, GameBoot::kDefaultHeadlessDt);
  // A new touch with no UI beneath it does start a run, so the earlier one was refused for where
  // it began and not because input had stopped.
  Tap();
  EXPECT_EQ(game().GameState(), S::Playing);
  EXPECT_EQ(agentState(), ECharacterState::Playing);
}

// Pause goes back to Playing without the steps of a new run. The run number, the level start count
// and the gold would show it if those steps had been taken.
TEST_F(ZK_GameTest, ResumingFromPauseKeepsTheRun) {
  BootToMain();
  Tap();
  ASSERT_EQ(game().GameState(), S::Playing);
  const int runs = data()._archivedData._gameNumber;
  // An arbitrary marker: a new run starts a fresh record, and the 7 would be lost.
  data()._curGameData._goldNum = 7;  // the run's own record
  ASSERT_EQ(LevelStarts(), 1);

  game().GamePause(true);
  EXPECT_EQ(game().GameState(), S::Pause);
  Step(3, GameBoot::kDefaultHeadlessDt);
  game().GamePause(false);
  EXPECT_EQ(game().GameState(), S::Playing);
  EXPECT_EQ(game().LastGameState(), S::Pause);
  EXPECT_EQ(data()._archivedData._gameNumber, runs);
  EXPECT_EQ(data()._curGameData._goldNum, 7);
  EXPECT_EQ(LevelStarts(), 1) << "a resume is no new level start";
  EXPECT_EQ(agentState(), ECharacterState::Playing);
}

// The run number rises when play begins and not on death or revival, so two taps give runs + 2.
// The revive count of the finished run lasts through the menu and returns to 0 with the next
// start.
TEST_F(ZK_GameTest, EveryRunFromTheMainScreenOrARetryIsANewRun) {
  BootToMain();
  const int runs = data()._archivedData._gameNumber;
  Tap();
  EXPECT_EQ(data()._archivedData._gameNumber, runs + 1);

  game().CharacterDead();
  EXPECT_EQ(game().GameState(), S::Revive);
  EXPECT_EQ(agentState(), ECharacterState::Dead);
  const int index = scene()._archiveInfo._curLevelIndex;
  game().CharacterReviveSucceed();
  // A main-line retry rebuilds the same level behind the menu.
  EXPECT_EQ(game().GameState(), S::GameMain);
  EXPECT_EQ(scene()._archiveInfo._curLevelIndex, index);
  EXPECT_EQ(data()._curGameData._reviveNum, 1);
  Step(2, GameBoot::kDefaultHeadlessDt);
  Tap();
  EXPECT_EQ(game().GameState(), S::Playing);
  EXPECT_EQ(data()._archivedData._gameNumber, runs + 2);
  EXPECT_EQ(data()._curGameData._reviveNum, 0);
}

// CharacterDead is ignored outside Playing, tried once on the main screen and once after
// GamePassing has begun. A late fall therefore cannot turn a passed level into a lost one.
TEST_F(ZK_GameTest, DeathCountsOnlyWhilePlaying) {
  BootToMain();
  game().CharacterDead();
  EXPECT_EQ(game().GameState(), S::GameMain);
  Tap();
  game().GamePassing();
  game().CharacterDead();
  EXPECT_EQ(game().GameState(), S::GamePassing);
  EXPECT_NE(agentState(), ECharacterState::Dead);
}

// A revive in a Small level goes straight back to Playing on the same prefab, while a main-line
// level returns to GameMain and waits for a tap.
TEST_F(ZK_GameTest, RetryOfAPlotLevelStartsItAgainAtOnce) {
  BootToMain();
  game().SelectLevelTypeToPlay(ELevelType::Small);
  EXPECT_EQ(game().GameState(), S::Playing);
  const std::string level = scene()._curLevelInfo._levelPrefab;
  EXPECT_EQ(level, "Level/Formal/small_01");
  game().CharacterDead();
  game().CharacterReviveSucceed();
  EXPECT_EQ(game().GameState(), S::Playing);
  EXPECT_EQ(scene()._curLevelInfo._levelPrefab, level);
  // Back on the main screen the main line is built again.
  game().SetGameState(S::GameMain);
  EXPECT_EQ(scene().CurLevelType(), ELevelType::Normal);
  EXPECT_EQ(scene()._curLevelInfo._levelPrefab, "Level/Formal/guide1");
}

TEST_F(ZK_GameTest, ThreeKeysOpenTheChestRoomWhileRoomsRemain) {
  BootToMain();
  // Registered after the boot, so it takes the place of the screens set at start-up and its counts
  // begin with the calls below.
  screens.Register();
  const int rooms = static_cast<int>(ZK_RewardSystem::instance()->_rewardChestList.size());
  ASSERT_GE(rooms, 1);
  data().SetCardNumber(3);
  // One room is still unopened, so three keys open the chest room and the state stays at
  // SettlementSucceed.
  data().SetOpenRewardNumber(rooms - 1);
  game().SetGameState(S::SettlementSucceed);
  game().CheckChestRoom();
  EXPECT_EQ(screens.Count("ShowChestRoom"), 1);
  EXPECT_EQ(game().GameState(), S::SettlementSucceed);

  // With all rooms opened the keys no longer matter: no further ShowChestRoom call is made, and
  // the game moves on to GameMain.
  data().SetOpenRewardNumber(rooms);
  game().CheckChestRoom();
  EXPECT_EQ(screens.Count("ShowChestRoom"), 1);
  EXPECT_EQ(game().GameState(), S::GameMain);
}

}  // namespace
}  // namespace tiptoe::test
