// An exit that waits for the floor's guards: shut and barred while one stands,
// open the frame the last one dies, even under an agent already on its pad.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/level/ZK_EndGame.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneManager.h"
#include "tests/game/level/GameRun.h"

namespace tiptoe::test {
namespace {

using S = EGameState;

// Looks through the exit's direct children only and gives the first one of that name. A null
// result means the piece is absent, which the tests tell apart from a piece that is there but
// switched off.
GameObject* Child(ZK_EndGame* exit, const std::string& name) {
  Transform* t = exit->transform();
  for (int i = 0; i < t->childCount(); ++i)
    if (t->GetChild(i)->gameObject()->name() == name) return t->GetChild(i)->gameObject();
  return nullptr;
}

class ExitGuardsDownTest : public GameRun {};

TEST_F(ExitGuardsDownTest, TheExitOpensUnderTheAgentWhenTheLastGuardFalls) {
  Boot(Plot(ELevelType::Kill, 1));
  ASSERT_TRUE(StepUntilState(S::Playing, 100));
  ZK_FloorData* floor = ZK_SceneManager::existing()->_curLevelData.Get();
  ASSERT_NE(floor, nullptr);
  ZK_EndGame* exit = floor->_endGame.Get();
  ASSERT_NE(exit, nullptr);
  ASSERT_TRUE(exit->_opensWhenGuardsDown);
  EXPECT_FALSE(exit->IsOpen());
  ASSERT_NE(Child(exit, "Bar"), nullptr);
  EXPECT_TRUE(Child(exit, "Bar")->activeSelf());
  EXPECT_FALSE(Child(exit, "Forward")->activeSelf());

  // On the pad with the guard alive: nothing happens.
  ZK_Character::existing()->transform()->SetPosition(exit->transform()->position() + Vec3(0, 1, 0));
  // Half a second on the pad at 0.025 s a frame, so an exit that merely reacts late would be
  // caught too.
  Step(20, GameBoot::kDefaultHeadlessDt);
  EXPECT_EQ(game().GameState(), S::Playing);

  const auto& guards = floor->_guardManager->GuardList();
  // With exactly one guard on the floor, killing guards[0] is killing the last one.
  ASSERT_EQ(guards.size(), 1u);
  guards[0]->ShootDead(guards[0]->transform()->position() + Vec3(-1, 0, 0));
  // The condition is tested before each step and once after the fifth, so the exit has at most
  // five frames to open.
  ASSERT_TRUE(StepUntil([&] { return exit->IsOpen(); }, 5));
  EXPECT_FALSE(Child(exit, "Bar")->activeSelf());
  // The agent is not moved again, so the passing must start from standing on the pad, not from
  // stepping onto it.
  EXPECT_TRUE(StepUntilState(S::GamePassing, 20)) << "the agent on the pad walks out once the exit opens";
}

TEST_F(ExitGuardsDownTest, AnOrdinaryExitIsOpenFromTheStart) {
  Boot(Plot(ELevelType::Dark, 1));
  ASSERT_TRUE(StepUntilState(S::Playing, 100));
  ZK_EndGame* exit = ZK_SceneManager::existing()->_curLevelData->_endGame.Get();
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(exit->IsOpen());
  EXPECT_EQ(Child(exit, "Bar"), nullptr);
  EXPECT_TRUE(Child(exit, "Forward")->activeSelf());
}

}  // namespace
}  // namespace tiptoe::test
