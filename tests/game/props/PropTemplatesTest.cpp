#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/guards/MC_RoadPoint_WatiEvent.h"
#include "game/guards/ZK_Guard_Patrol.h"
#include "game/guards/ZK_Guard_Shout.h"
#include "game/guards/ZK_Guard_Stand.h"
#include "game/props/ZK_Prop_Cage.h"
#include "game/props/ZK_Prop_Infrared.h"
#include "tests/game/guards/LevelPieceFixture.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

// Every shipped guard and prop template builds without a single complaint,
// with every reference resolved, and initialises on a floor.
TEST_F(LevelPieceFixture, ShippedGuardAndPropTemplatesBuildAndInitialiseCleanly) {
  Templates::SetStrict(true);
  LogCapture log;
  int count = 0;
  for (const char* folder : {"Prefab/Guard", "Prefab/Props"}) {
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / folder)) {
      if (entry.path().extension() != ".json") continue;
      const std::string path = std::string(folder) + "/" + entry.path().stem().string();
      Transform* parent = entry.path().string().find("Guard") != std::string::npos ? guards->transform() : props->transform();
      GameObject* go = Templates::Instantiate(path, parent);
      EXPECT_NE(go, nullptr) << path;
      if (go) go->transform()->SetPosition({count * 12.f - 100, 0, 30});
      ++count;
    }
  }
  EXPECT_GE(count, 20);
  InitFloor();
  StartRun();
  MoveAgent({0, 1, -30});
  Play(10);
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error).front();
  EXPECT_TRUE(log.Texts(LogLevel::Warning).empty()) << log.Texts(LogLevel::Warning).front();
  EXPECT_FALSE(Caught());
  Templates::SetStrict(false);
}

TEST_F(LevelPieceFixture, ShippedPatrolGuardWalksItsRouteAndCatchesTheAgentInFront) {
  GameObject* go = Templates::Instantiate("Prefab/Guard/Patrol", guards->transform());
  go->transform()->SetPosition({0, 0, 0});
  auto* guard = go->GetComponent<ZK_Guard_Patrol>();
  InitFloor();
  StartRun();
  MoveAgent({-20, 1, -20});
  Play(40);
  EXPECT_GT(guard->_guard->position().z, 1.5f) << "walking toward its first point";
  MoveAgent(guard->_guard->position() + Vec3(0, 1, 3));
  Play(2);
  EXPECT_TRUE(Caught());
}

TEST_F(LevelPieceFixture, ShippedLaserEndsTheRunWhenTheAgentWalksIntoTheBeam) {
  GameObject* go = Templates::Instantiate("Prefab/Props/Laser", props->transform());
  go->transform()->SetPosition({0, 0, 6});
  auto* laser = go->GetComponent<ZK_Prop_Infrared>();
  InitFloor();
  StartRun();
  MoveAgent({0, 1, 0});
  Play(4);
  MoveAgent({0, 1, 3});  // onto the switch: the beams retract
  Play(4);
  EXPECT_TRUE(laser->_isOn);
  MoveAgent({0, 1, 6});
  Play(2);
  EXPECT_FALSE(Caught()) << "held off";
  MoveAgent({0, 1, 12});
  Play(60);  // off the switch: back after the 1 s delay
  EXPECT_FALSE(laser->_isOn);
  MoveAgent({0, 1, 6});
  Play(2);
  EXPECT_TRUE(Caught());
}

// The door hangs on its left edge: pushed at its free end it turns about the
// vertical line through the hinge, which stays where the level put it.
TEST_F(LevelPieceFixture, ShippedWoodenDoorSwingsAboutItsHingeEdge) {
  GameObject* go = Templates::Instantiate("Prefab/Props/WoodenDoor", props->transform());
  go->transform()->SetPosition({0, 0, 5});
  InitFloor();
  StartRun();
  MoveAgent({-20, 1, -20});
  const Vec3 hinge{-1.5f, 1, 5};
  // A body walks through the doorway near the free end.
  auto* pusher = Body("Pusher", {1, 1, 4.4f})->GetComponent<Rigidbody>();
  pusher->SetIsKinematic(false);
  pusher->SetMass(5);
  for (int i = 0; i < 30; ++i) {
    pusher->SetVelocity({0, 0, 4});
    Play(1);
  }
  Transform* door = go->transform();
  const float yaw = door->eulerAngles().y;
  EXPECT_TRUE(yaw > 200 && yaw < 340) << "swung open away from the push, yaw " << yaw;
  EXPECT_NEAR(glm::distance(door->TransformPoint({-1.5f, 1, 0}), hinge), 0, 0.02f) << "the hinge edge stays put";
  EXPECT_NEAR(door->up().y, 1, 1e-3f) << "turns about the vertical only";
  const Vec3 freeEnd = door->TransformPoint({1.5f, 1, 0});
  EXPECT_NEAR(glm::distance(freeEnd, hinge), 3, 0.02f);
  EXPECT_GT(freeEnd.z, 6) << "the free end went through the doorway";
}

// The guard trigger listens for the agent, guards, props and decorations: a
// crate shoved into a tripwire calls out the guard waiting on it, as the
// agent walking through does.
TEST_F(LevelPieceFixture, ShippedCrateShovedIntoATripwireCallsOutTheGuardWaitingOnIt) {
  GameObject* crate = Templates::Instantiate("Prefab/Props/Crate", props->transform());
  GameObject* tripwire = Templates::Instantiate("Prefab/Props/GuardTrigger", props->transform());
  GameObject* guardGo = Templates::Instantiate("Prefab/Guard/PatrolOnCall", guards->transform());
  ASSERT_TRUE(crate && tripwire && guardGo);
  crate->transform()->SetPosition({-6, 0, 0});
  tripwire->transform()->SetPosition({0, 0, 0});
  guardGo->transform()->SetPosition({0, 0, 20});
  auto* wait = guardGo->transform()->Find("RoadPoint/P1")->gameObject()->GetComponent<MC_RoadPoint_WatiEvent>();
  ASSERT_NE(wait, nullptr);
  wait->eventObjList.emplace_back(tripwire->transform());
  auto* guard = guardGo->GetComponent<ZK_Guard_Patrol>();
  InitFloor();
  StartRun();
  MoveAgent({-20, 1, -20});
  Play(20);
  ASSERT_EQ(guard->GuardState(), EGuardState::Stand) << "waiting for its tripwire";

  for (int i = 0; i < 30 && guard->GuardState() == EGuardState::Stand; ++i) {
    crate->transform()->SetPosition(crate->transform()->position() + Vec3(0.25f, 0, 0));
    Play(1);
  }
  EXPECT_EQ(guard->GuardState(), EGuardState::Move) << "the crate reached the tripwire at x = "
                                                    << crate->transform()->position().x;
}

// The cage holds its captive behind solid bars; its gate stands at the front
// until the key has been taken and the gate is touched, then lifts away.
TEST_F(LevelPieceFixture, ShippedCageKeepsItsGateShutInFrontUntilItsKeyOpensIt) {
  GameObject* go = Templates::Instantiate("Prefab/Props/Cage", props->transform());
  go->transform()->SetPosition({0, 0, 10});
  auto* cage = go->GetComponent<ZK_Prop_Cage>();
  Transform* gate = go->transform()->Find("Door/Gate");
  ASSERT_NE(gate, nullptr);
  InitFloor();
  StartRun();
  MoveAgent({-20, 1, -20});
  Play(10);
  EXPECT_NEAR(gate->position().z, 10 - 1.05f, 0.05f) << "the gate left the cage's front";
  EXPECT_NEAR(gate->position().y, 1, 0.05f);

  // A body of the agent's build running at the side bars stays outside.
  GameObject* ball = GameObject::Create("Runner", floor);
  ball->transform()->SetPosition({4, 0.05f, 10.5f});
  auto* rig = ball->AddComponent<Rigidbody>();
  rig->SetUseGravity(false);
  rig->SetConstraints(RigidbodyConstraints::FreezeRotation);
  auto* capsule = ball->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.5f);
  capsule->SetHeight(2);
  capsule->SetCenter({0, 1, 0});
  rig->SetVelocity({-13, 0, 0});
  Play(30);
  EXPECT_GT(ball->transform()->position().x, 1) << "passed between the bars";

  MoveAgent({0, 1, 10 - 1.6f});  // at the gate, without the key
  Play(3);
  EXPECT_FALSE(cage->HasKey());
  EXPECT_NEAR(gate->position().y, 1, 0.05f);
  const Vec3 key = go->transform()->Find("Key")->position();
  MoveAgent(key + Vec3(0, 1, 0));
  Play(3);
  ASSERT_TRUE(cage->HasKey());
  MoveAgent({0, 1, 10 - 1.6f});
  Play(40);
  EXPECT_GT(gate->position().y, 3) << "the gate did not lift";
}

// The revolving door's leaf turns about its hinge at the left end: a press of
// its switch swings it a quarter turn away from the switch's side, clearing
// the gap it closed; the next press swings it back.
TEST_F(LevelPieceFixture, ShippedRevolvingDoorSwingsOpenAboutItsHingeAndBack) {
  GameObject* go = Templates::Instantiate("Prefab/Props/RevolvingDoor", props->transform());
  go->transform()->SetPosition({0, 0, 10});
  Transform* leaf = go->transform()->Find("Hinge/Leaf");
  const Vec3 onSwitch = go->transform()->Find("Switch")->position() + Vec3(0, 1, 0);
  ASSERT_NE(leaf, nullptr);
  InitFloor();
  StartRun();
  MoveAgent({-20, 1, -20});
  Play(2);
  EXPECT_NEAR(glm::distance(leaf->position(), Vec3(0, 1, 10)), 0, 0.01f) << "shut across the gap";
  for (const Vec3& rest : {Vec3(-2, 1, 12), Vec3(0, 1, 10)}) {
    MoveAgent(onSwitch);
    Play(30);
    EXPECT_NEAR(glm::distance(leaf->position(), rest), 0, 0.01f);
    MoveAgent({-20, 1, -20});
    Play(5);
  }
}

// A guard shoved from the side stays where it stood (it is only dizzy) and
// goes on along its route; it is not sent sliding across the floor.
class ShovedGuardTest : public LevelPieceFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShovedGuardTest, StaysOnItsRoute) {
  GameObject* go = Templates::Instantiate(GetParam(), guards->transform());
  ASSERT_NE(go, nullptr);
  go->transform()->SetPosition({0, 0, 0});
  auto* guard = go->GetComponent<ZK_GuardBase>();
  InitFloor();
  StartRun();
  MoveAgent({-20, 1, -20});
  Play(30);
  // From its left, outside every kind's sight: a hard shove toward +x.
  MoveAgent(guard->_guard->position() + Vec3(-1.2f, 1, 0));
  auto* body = agent->GetComponent<Rigidbody>();
  for (int i = 0; i < 6; ++i) {
    body->SetVelocity({8, 0, 0});
    Play(1);
  }
  MoveAgent({-20, 1, -20});
  Play(60);
  EXPECT_FALSE(Caught());
  EXPECT_LT(std::abs(guard->_guard->position().x), 1) << "every kind's route runs along x = 0";
  EXPECT_NEAR(guard->_guard->position().y, 0, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShovedGuardTest,
                         ::testing::Values("Prefab/Guard/Patrol", "Prefab/Guard/Shout", "Prefab/Guard/Stand"),
                         [](const auto& info) { return std::string(info.param).substr(13); });

// A knifed guard falls and lies where it fell; lying on its side on a flat
// floor it used to start rolling by itself and roll ever faster.
struct KnifeCase {
  const char* name;
  float facing;     // the guard's yaw when it is stabbed (degrees)
  float knifeFrom;  // where the knife comes from, around the guard (degrees)
};

void PrintTo(const KnifeCase& c, std::ostream* os) {
  CaseFields(os).Field("name", c.name).Field("facing", c.facing).Field("knifeFrom", c.knifeFrom);
}

class KnifedGuardTest : public LevelPieceFixture, public ::testing::WithParamInterface<KnifeCase> {};

TEST_P(KnifedGuardTest, ComesToRest) {
  const KnifeCase& c = GetParam();
  GameObject* go = Templates::Instantiate("Prefab/Guard/Patrol", guards->transform());
  ASSERT_NE(go, nullptr);
  go->transform()->SetPosition({0, 0, 0});
  auto* guard = go->GetComponent<ZK_GuardBase>();
  InitFloor();
  StartRun();
  MoveAgent({-20, 1, -20});
  Play(20);
  Transform* body = guard->_guard.Get();
  body->SetLocalEulerAngles({0, c.facing, 0});
  const float a = glm::radians(c.knifeFrom);
  guard->ShootDead(body->position() + Vec3(std::cos(a), 0.6f, std::sin(a)));
  Play(200);  // thrown, fallen, settled
  ASSERT_LT(std::abs(body->up().y), 0.2f) << "the guard lies on its side";
  const Vec3 fallen = body->position();
  Play(1000);
  EXPECT_LT(glm::distance(body->position(), fallen), 0.05f);
  auto* rig = body->GetComponent<Rigidbody>();
  EXPECT_LT(glm::length(rig->velocity()) + glm::length(rig->angularVelocity()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Stabs, KnifedGuardTest,
                         ::testing::Values(KnifeCase{"Facing23KnifeAt21", 23, 21}, KnifeCase{"Facing46KnifeAt42", 46, 42},
                                           KnifeCase{"Facing161KnifeAt148", 161, 148}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tiptoe::test
