// The agents in the real game: booted as the program boots, on shipped floors.
#include "game/level/ZK_FloorData.h"
#include "game/player/ZK_Character2.h"
#include "tests/game/level/GameRun.h"

namespace tiptoe::test {
namespace {

using S = EGameState;

class AgentInGameTest : public GameRun {
 protected:
  GameBootOptions Plot(ELevelType type) {
    GameBootOptions o;
    o.plotType = type;
    o.plotIndex = 1;
    return o;
  }
  // The path is relative to the floor now loaded, and the result is null while there is none. The
  // tests use it without a check, so call it only once the run has reached Playing.
  Transform* FloorPart(const char* path) {
    ZK_FloorData* floor = scene()._curLevelData.Get();
    return floor ? floor->transform()->Find(path) : nullptr;
  }
  // The frame time of a headless boot; 120 such frames make the 3 s waited for in the mirror test.
  static constexpr float kDt = GameBoot::kDefaultHeadlessDt;
};

TEST_F(AgentInGameTest, SpaceLevelTiltStopsAtTwentyDegreesAndTheAgentSlidesDownhill) {
  Boot(Plot(ELevelType::Space));
  ASSERT_TRUE(StepUntilState(S::Playing, 200));
  ZK_Character* agent = ZK_Character::existing();
  ASSERT_TRUE(agent->IsSpaceManShown());
  Transform* root = scene()._rotateRoot.Get();
  const float startZ = agent->transform()->position().z;
  TouchDown(0, {540, 500});
  // The press gets a frame of its own, so the drag is measured from this point.
  Step(1, kDt);
  float maxPitch = 0;
  for (int i = 1; i <= 40; ++i) {
    TouchMove(0, {540, 500.f + 30 * std::min(i, 20)});  // 600 px up, then held
    Step(1, kDt);
    float pitch = root->eulerAngles().x;
    // Euler angles are read as 0 to 360, so a small backward pitch would look huge: 355 becomes -5
    // before it is compared.
    maxPitch = std::max(maxPitch, pitch > 180 ? pitch - 360 : pitch);
  }
  EXPECT_LE(maxPitch, 20.001f);
  // Together with the upper limit above, this shows that the tilt really reaches twenty degrees
  // and does not just stay below it.
  EXPECT_NEAR(maxPitch, 20, 0.05f);
  EXPECT_GT(agent->transform()->position().z, startZ + 1) << "lowering the far side slides the agent up the screen";
  EXPECT_GT(agent->_spaceDir.z, 0);
}

TEST_F(AgentInGameTest, MirrorLevelEndsOnlyWhenBothAgentsArePassing) {
  Boot(Plot(ELevelType::Mirror));
  ASSERT_TRUE(StepUntilState(S::Playing, 200));
  ZK_Character* one = ZK_Character::existing();
  ZK_Character2* two = ZK_Character2::existing();
  ASSERT_TRUE(two->gameObject()->activeInHierarchy());
  one->transform()->SetPosition(FloorPart("EndGame/Forward")->position());
  Step(120, kDt);  // 3 s: agent 1 has walked in and waits in its pass animation
  EXPECT_EQ(one->CharacterState(), ECharacterState::Passing);
  EXPECT_EQ(game().GameState(), S::Playing);
  // The second agent has an exit of its own, EndGame2. Two frames are enough, since the level
  // starts passing when the agent enters the volume and not when its animation ends.
  two->transform()->SetPosition(FloorPart("EndGame2/Forward")->position());
  Step(2, kDt);
  EXPECT_EQ(game().GameState(), S::GamePassing);
  ASSERT_TRUE(StepUntilState(S::SettlementSucceed, 200));
  // The whole list is compared, so a state entered twice or a detour through Revive would fail
  // here.
  EXPECT_EQ(states, (std::vector<S>{S::Loading, S::GameMain, S::Playing, S::GamePassing, S::SettlementSucceed}));
}

TEST_F(AgentInGameTest, FallingBelowMinusTenFailsTheRun) {
  Boot();
  ASSERT_TRUE(StepUntilState(S::GameMain, 100));
  TouchDown(0, {540, 500});
  ASSERT_TRUE(StepUntilState(S::Playing, 5));
  // The finger that started the run is lifted before the agent is moved, so no drag steers it
  // during the fall.
  TouchUp(0, {540, 500});
  Step(2, kDt);
  ZK_Character* agent = ZK_Character::existing();
  agent->transform()->SetPosition({100, 1, 0});  // beyond every floor
  ASSERT_TRUE(StepUntilState(S::Revive, 120));
  EXPECT_LE(agent->transform()->position().y, -10);
  EXPECT_EQ(agent->CharacterState(), ECharacterState::Dead);
  EXPECT_EQ(states.back(), S::Revive);
}

}  // namespace
}  // namespace tiptoe::test
