#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/guards/LevelPieceFixture.h"
#include "game/guards/ZK_Guard_Patrol.h"
#include "game/props/ZK_Prop_EventSources.h"
#include "game/props/ZK_Prop_Infrared.h"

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

// A pushed crate is a decoration on "Decorate", which a guard trigger answers
// to: pushed into the trigger, it releases the guard waiting for that trigger.
TEST_F(LevelPieceFixture, ShippedCratePushedIntoAGuardTriggerReleasesTheWaitingGuard) {
  GameObject* crate = Templates::Instantiate("Prefab/Props/Crate", props->transform());
  crate->transform()->SetPosition({6, 0, 0});
  GameObject* trigger = Templates::Instantiate("Prefab/Props/GuardTrigger", props->transform());
  trigger->transform()->SetPosition({6, 0, 4});
  auto* guard = Guard<ZK_Guard_Patrol>({-10, 0, 10}, {0, 0, 1});
  RoadPoint<MC_RoadPoint_WatiEvent>(guard, {-10, 0, 10})->eventObjList.emplace_back(trigger->transform());
  RoadPoint<MC_RoadPoint_Normal>(guard, {-10, 0, 14});
  InitFloor();
  StartRun();
  MoveAgent({20, 1, -20});
  Play(10);
  ASSERT_EQ(guard->GuardState(), EGuardState::Stand) << "waiting for the trigger";
  EXPECT_EQ(crate->layer(), Layers::NameToLayer("Decorate"));
  crate->GetComponent<Rigidbody>()->SetVelocity({0, 0, 8});
  Play(30);
  EXPECT_EQ(guard->_rPointIndex, 1) << "released by the crate";
}

}  // namespace
}  // namespace tiptoe::test
