/*
 * Runs each kind of guard on a small built floor and checks what it sees, how it walks, wakes and
 * dies, and whether the agent is caught. A test builds guards and their road points first, then
 * calls InitFloor and StartRun, places the agent, and advances with Play. The agent starts at the
 * origin, where several guards stand too, so it has to be moved before the first frame is played.
 * A catch is read from the game state, which goes to Revive.
 */
#include <gtest/gtest.h>

#include "game/guards/MC_RoadPoint_Normal.h"
#include "game/guards/MC_RoadPoint_Stand.h"
#include "game/guards/MC_RoadPoint_WaitTime.h"
#include "game/guards/MC_RoadPoint_WatiEvent.h"
#include "game/guards/ZK_Guard_Patrol.h"
#include "game/guards/ZK_Guard_Shout.h"
#include "game/guards/ZK_Guard_Sleep.h"
#include "game/guards/ZK_Guard_Stand.h"
#include "tests/game/guards/LevelPieceFixture.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

// One placing of the agent before a guard that stands at the origin and looks along +z, with a 60
// degree cone and a range of 6.
struct SightCase {
  const char* what;
  Vec3 agent;
  bool wallBetween;
  bool camouflage;
  bool caught;
};
void PrintTo(const SightCase& c, std::ostream* os) {
  CaseFields(os)
      .Field("what", c.what)
      .Field("agent", c.agent)
      .Field("wallBetween", c.wallBetween)
      .Field("camouflage", c.camouflage)
      .Field("caught", c.caught);
}

class PatrolSightTest : public LevelPieceFixture, public ::testing::WithParamInterface<SightCase> {};

TEST_P(PatrolSightTest, CatchesOnlyWhatItSees) {
  const SightCase& c = GetParam();
  Guard<ZK_Guard_Patrol>({0, 0, 0}, {0, 0, 1}, 60, 6);  // an empty route: it stands but still looks
  // The wall stands at z 2, halfway to an agent at z 4, and is 4 wide, so it covers the straight
  // line between them.
  if (c.wallBetween) Wall({0, 1, 2}, {4, 2, 0.3f});
  InitFloor();
  StartRun();
  MoveAgent(c.agent);
  if (c.camouflage) agent->StartCamouflage();
  Play(3);
  EXPECT_EQ(Caught(), c.caught) << c.what;
}

// The agent at (3, 1, 3) is 45 degrees off the guard's forward, outside the 30 degrees on each
// side that a 60 degree cone covers. At z 7 it is straight ahead but past the range of 6.
INSTANTIATE_TEST_SUITE_P(Cases, PatrolSightTest,
                         ::testing::Values(SightCase{"in front, in range", {0, 1, 4}, false, false, true},
                                           SightCase{"inside the margin, beyond the ray", {0, 1, 7}, false, false, false},
                                           SightCase{"behind a wall", {0, 1, 4}, true, false, false},
                                           SightCase{"outside the angle", {3, 1, 3}, false, false, false},
                                           SightCase{"camouflaged", {0, 1, 4}, false, true, false}),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST_F(LevelPieceFixture, PatrolWalksItsRouteAndWaitsAtWaitPoints) {
  auto* guard = Guard<ZK_Guard_Patrol>({0, 0, 0}, {0, 0, 1});
  guard->_moveSpeed = 4;
  RoadPoint<MC_RoadPoint_Normal>(guard, {0, 0, 2});
  RoadPoint<MC_RoadPoint_WaitTime>(guard, {2, 0, 2})->_waitTime = 0.5f;
  RoadPoint<MC_RoadPoint_Stand>(guard, {2, 0, 0});
  InitFloor();
  StartRun();
  MoveAgent({-20, 1, -20});  // behind it, out of sight

  Play(40);  // 1 s: the first leg (0.5 s) and most of the second
  // The index counts from 0, so 1 is the wait point.
  ASSERT_EQ(guard->_rPointIndex, 1);
  int standFrames = 0;
  // Runs until the guard has left the wait point and is moving again, counting only the frames it
  // stands. The index alone would not tell walking there from waiting there.
  while (guard->GuardState() == EGuardState::Stand || guard->_rPointIndex == 1) {
    if (guard->GuardState() == EGuardState::Stand) ++standFrames;
    Play(1);
    // 100 frames are 2.5 s, five times the wait, so a guard stuck standing fails the test instead
    // of looping on.
    ASSERT_LT(standFrames, 100);
  }
  // A 0.5 s wait is 20 frames of 0.025 s; the tolerance of 0.06 s allows two frames either way.
  EXPECT_NEAR(standFrames * 0.025f, 0.5f, 0.06f);
  Play(40);
  EXPECT_EQ(guard->GuardState(), EGuardState::Stand) << "a stand point ends the route";
  EXPECT_NEAR(glm::distance(guard->_guard->position(), Vec3(2, 0, 0)), 0, 0.2f);
  EXPECT_FALSE(Caught());
}

TEST_F(LevelPieceFixture, ShoutGuardReleasesTheGuardsWaitingForItAndNeverCatches) {
  auto* shout = Guard<ZK_Guard_Shout>({0, 0, 0}, {0, 0, 1});
  shout->_attackDis = 8;
  RoadPoint<MC_RoadPoint_Stand>(shout, {0, 0, 0.01f});  // with an empty route it would never look
  auto* waiting = Guard<ZK_Guard_Patrol>({10, 0, 10}, {0, 0, 1});
  auto* wait = RoadPoint<MC_RoadPoint_WatiEvent>(waiting, {10, 0, 10});
  // Ties the wait point to the shouting guard. After the floor is set up, that guard's own
  // guardList holds one entry for the waiting guard.
  wait->eventObjList.emplace_back(shout->transform());
  RoadPoint<MC_RoadPoint_Normal>(waiting, {10, 0, 14});
  InitFloor();
  StartRun();
  MoveAgent({-20, 1, -20});
  Play(10);
  ASSERT_EQ(waiting->GuardState(), EGuardState::Stand);
  ASSERT_EQ(shout->guardList.size(), 1u);

  // Five units straight ahead lies within both the cone's range of 6 and the attack distance of 8.
  // The shout guard turns alert and the waiting one leaves for its next point, yet the game does
  // not go to Revive.
  MoveAgent({0, 1, 5});
  Play(2);
  EXPECT_EQ(shout->GuardState(), EGuardState::Alert);
  EXPECT_EQ(waiting->GuardState(), EGuardState::Move);
  EXPECT_EQ(waiting->_rPointIndex, 1);
  EXPECT_FALSE(Caught());
}

TEST_F(LevelPieceFixture, SleepingGuardWakesOnAnyBodyAndCatchesUnlessCamouflaged) {
  for (bool camouflaged : {false, true}) {
    SCOPED_TRACE(camouflaged ? "camouflaged" : "plain");
    // The fixture is rebuilt by hand for each pass, since a guard that has woken or a game already
    // in Revive would spoil the next one.
    TearDown();
    SetUp();
    // Built without a Rigidbody on its body, so finding one there later shows that the guard woke.
    auto* sleeper = Guard<ZK_Guard_Sleep>({5, 0, 5}, {0, 0, 1}, 60, 6, false);
    auto* zone = sleeper->gameObject()->AddComponent<BoxCollider>();
    zone->SetIsTrigger(true);
    zone->SetSize({3, 2, 3});
    sleeper->transform()->SetPosition({5, 1, 5});
    sleeper->gameObject()->AddComponent<Animator>();
    InitFloor();
    StartRun();
    MoveAgent({-20, 1, -20});
    if (camouflaged) agent->StartCamouflage();
    // The crate starts outside the trigger zone, so that moving it to the centre counts as
    // entering.
    GameObject* crate = Body("Crate", {-10, 1, -10});
    Play(2);
    crate->transform()->SetPosition({5, 1, 5});
    Play(3);
    // The agent is about 35 units away and the crate did the waking, so this catch depends on
    // camouflage and not on distance or sight.
    EXPECT_EQ(Caught(), !camouflaged);
    EXPECT_NE(sleeper->transform()->Find("Guard")->gameObject()->GetComponent<Rigidbody>(), nullptr) << "woken";
    EXPECT_FALSE(zone->enabled()) << "it wakes once";
  }
}

TEST_F(LevelPieceFixture, ConeDepthsStopAtWallsAndPassFreelyElsewhere) {
  auto* guard = Guard<ZK_Guard_Stand>({0, 0, 0}, {0, 0, 1}, 60, 6);
  InitFloor();
  StartRun();
  MoveAgent({-20, 1, -20});
  Play(1);
  auto* cone = guard->gameObject()->GetComponentInChildren<ZK_ConeOfSight>();
  // -1 marks a ray that met nothing within range.
  for (int i = 0; i < ZK_ConeOfSight::BUFFER_SIZE; ++i) ASSERT_EQ(cone->m_aDepthBuffer[i], -1) << i;

  Wall({0, 1, 3.1f}, {0.6f, 2, 0.2f});  // a narrow post at half range straight ahead
  Play(1);
  const auto& depths = cone->m_aDepthBuffer;
  // Depth is a fraction of the range: the post's near face is at 3.1 - 0.1 = 3.0, and 3.0 / 6 =
  // 0.5. Entry 128 lies in the middle of the sweep.
  EXPECT_NEAR(depths[128], 0.5f, 0.03f);
  // The edge rays run 30 degrees off centre, about 1.7 units aside at that depth, far past a post
  // that reaches only 0.3 to each side.
  EXPECT_EQ(depths[0], -1);
  EXPECT_EQ(depths[255], -1);
}

TEST_F(LevelPieceFixture, PowerGridDeathThrowsTheGuardAwayFromTheLineOneSecondLater) {
  for (bool lineInFront : {true, false}) {
    SCOPED_TRACE(lineInFront ? "line in front" : "line behind");
    TearDown();
    SetUp();
    auto* guard = Guard<ZK_Guard_Patrol>({0, 0, 0}, {0, 0, 1});
    InitFloor();
    StartRun();
    MoveAgent({-20, 1, -20});
    Play(1);
    // The argument is the line's position, one unit before or behind the guard.
    guard->PowerGridDead({0, 0, lineInFront ? 1.f : -1.f});
    EXPECT_EQ(guard->GuardState(), EGuardState::Dead);
    Rigidbody* rig = guard->rig();
    Play(36);  // 0.9 s
    EXPECT_NEAR(rig->velocity().z, 0, 0.01f);
    // 44 frames make 1.1 s, so the throw must fall between 0.9 s and 1.1 s. Its direction is away
    // from the line: negative z when the line is in front.
    Play(8);
    EXPECT_LT(lineInFront ? rig->velocity().z : -rig->velocity().z, -1) << "thrown away from the line";
  }
}

}  // namespace
}  // namespace tiptoe::test
