// The chapter boss in the running game: the chapter's last level shows the
// boss skin at its exit, and the boss is knocked over 0.4 s after the agent
// starts its pass animation. Chapter 1 is cut to the one guide level so the
// shipped finger script walks the last level of a chapter.
#include <fstream>
#include <sstream>

#include "ProgressionFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/FingerScript.h"
#include "game/core/GameBoot.h"
#include "game/core/ZK_Game.h"
#include "game/level/ZK_EndGame.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneManager.h"

namespace tiptoe::test {
namespace {

class ChapterBossTest : public ProgressionFixture {};

TEST_F(ChapterBossTest, BossStandsAtTheExitAndFallsAfterThePassStarts) {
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
