// Progression in the running game. The start-up builds every system on the
// new archive (and they outlive the scene loads of the start); the chapter's
// last level shows the boss skin at its exit, and the boss is knocked over
// 0.4 s after the agent starts its pass animation. For the boss, chapter 1 is
// cut to the one guide level so the shipped finger script walks the last
// level of a chapter.
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/FingerScript.h"
#include "game/core/GameBoot.h"
#include "game/core/ZK_Game.h"
#include "game/level/ZK_EndGame.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneManager.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace tiptoe::test {
namespace {

class RunningGameTest : public ProgressionFixture {};

TEST_F(RunningGameTest, StartUpBuildsProgressionOnANewArchive) {
  world.reset();
  world = std::make_unique<World>();
  world->AddSystem<InputSystem>();
  GameBoot::Start(*world, GameBootOptions{});
  for (int frame = 0; frame < 200 && !(ZK_Game::existing() && ZK_Game::existing()->GameState() == EGameState::GameMain);
       ++frame)
    Step(1, GameBoot::kDefaultHeadlessDt);
  ASSERT_EQ(ZK_Game::instance()->GameState(), EGameState::GameMain);
  Step(40, GameBoot::kDefaultHeadlessDt);

  EXPECT_EQ(ZK_SkinSystem::instance()->CurSkinID(), ZK_CoreData::_globalData.SkinOneSkinID);
  EXPECT_EQ(WornModel(), "Character_Ninja");
  EXPECT_EQ(ShownTrail(), "Trailing_Dust");
  ASSERT_NE(ZK_RewardSystem::existing(), nullptr);
  EXPECT_EQ(ZK_RewardSystem::existing()->_rewardChestList.size(), 12u);
  ASSERT_NE(ZK_SignInSystem::existing(), nullptr);
  EXPECT_EQ(ZK_SignInSystem::existing()->_signInData._signInState.at(0), ESignInState::CanSignIn);
  EXPECT_EQ(ZK_TaskSystem::instance()->_taskList.size(), 10u);
  // All of it reached the archive file.
  ZK_FileReadWirte file;
  file.Init((dataDir() / "CharacterData").string());
  auto stored = file.Read();
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->_skinArchiveInfo && stored->_TrailingArchiveInfo && stored->_signInData && stored->_taskUidList);
}

// Without its tables the game would save an empty player over the archive;
// a start whose tables did not load leaves the file as it was.
TEST_F(RunningGameTest, ADamagedTableLeavesTheArchiveUntouched) {
  const std::string archive = (dataDir() / "CharacterData").string();
  {
    ZK_FileReadWirte file;
    file.Init(archive);
    ArchivedData_Character stored;
    stored._moneyNumber = 4321;
    ASSERT_TRUE(file.Wirte(stored));
  }
  std::ifstream in(archive, std::ios::binary);
  const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  OverrideTable("TableText", R"({"1": {"ID": 1e999}})");
  UseTables();
  world.reset();
  world = std::make_unique<World>();
  world->AddSystem<InputSystem>();
  LogCapture log;
  GameBoot::Start(*world, GameBootOptions{});
  Step(60, GameBoot::kDefaultHeadlessDt);
  EXPECT_TRUE(log.Contains("Json/TableText.json is not valid JSON at line 1"));
  EXPECT_TRUE(ZK_CoreData::instance()->SaveBlocked());
  std::ifstream again(archive, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), before);
}

TEST_F(RunningGameTest, BossStandsAtTheExitAndFallsAfterThePassStarts) {
  OverrideTable("TableChapter", R"({
    "1": {"ID": 1, "LevelNumber": 1, "BossSkinID": 23},
    "2": {"ID": 2, "LevelNumber": 10, "BossSkinID": 24}
  })");
  UseTables();
  std::ifstream file(std::string(TIPTOE_TEST_FIXTURES) + "/../game/level/fingers/guide1.json");
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  auto finger = FingerScript::Parse(text.str(), error);
  ASSERT_TRUE(finger) << error;

  world.reset();
  world = std::make_unique<World>();
  world->AddSystem<FingerScript>(std::move(*finger));
  world->AddSystem<InputSystem>();
  GameBoot::Start(*world, GameBootOptions{});

  const float dt = GameBoot::kDefaultHeadlessDt;
  double passStart = -1, knocked = -1;
  Rigidbody* boss = nullptr;
  for (int frame = 0; frame < 600 && knocked < 0; ++frame) {
    Step(1, dt);
    ZK_SceneManager* scene = ZK_SceneManager::existing();
    ZK_FloorData* floor = scene ? scene->_curLevelData.Get() : nullptr;
    if (!boss && floor) boss = floor->_guideBoss.Get();
    ZK_Character* agent = ZK_Character::existing();
    if (passStart < 0 && agent && agent->CharacterState() == ECharacterState::Passing) passStart = Time::time();
    if (boss && passStart >= 0 && boss->constraints() == RigidbodyConstraints::None) knocked = Time::time();
  }
  ASSERT_NE(boss, nullptr) << "no boss on the chapter's last level";
  // The boss is chapter 1's boss skin, standing above and behind the exit.
  EXPECT_EQ(boss->gameObject()->name(), "Character_Boxer(Clone)");
  EXPECT_EQ(boss->transform()->parent()->GetComponent<ZK_EndGame>() != nullptr, true);
  ASSERT_GE(passStart, 0) << "the agent never started passing";
  ASSERT_GE(knocked, 0) << "the boss was never knocked over";
  EXPECT_NEAR(knocked - passStart, 0.4, dt + 1e-3);
  // Thrown back and up.
  Step(4, dt);
  EXPECT_GT(boss->velocity().y, 0.0f);
}

}  // namespace
}  // namespace tiptoe::test
