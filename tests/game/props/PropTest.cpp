/*
 * Assembles props from bare objects and components instead of prefab templates, wires their parts
 * by hand, and plays them frame by frame to check how they react to bodies, the agent and time.
 * Each test creates its props and sets their fields before InitFloor, because that call prepares
 * them. Bodies and the agent are then teleported, and the frames played afterwards let the
 * triggers notice the change. Play runs frames of 0.025 s, so its counts must be read against the
 * props' delays: 10 frames are 0.25 s. Step takes its frame length as an argument.
 */
#include <gtest/gtest.h>

#include "game/data/ZK_CoreData.h"
#include "game/guards/MC_RoadPoint_Normal.h"
#include "game/guards/MC_RoadPoint_WatiEvent.h"
#include "game/guards/ZK_Guard_Patrol.h"
#include "game/level/ZK_FloorData.h"
#include "game/player/MC_GetCurSpeed.h"
#include "game/props/MC_Infrare_Line.h"
#include "game/props/MC_Knife.h"
#include "game/props/MC_LockingDoor_Door.h"
#include "game/props/MC_LockingDoor_Key.h"
#include "game/props/MC_Switch_Blower.h"
#include "game/props/MC_Switch_BoardTrap.h"
#include "game/props/MC_Switch_Infrare.h"
#include "game/props/MC_Switch_PowerGrid.h"
#include "game/props/ZK_Prop_Blower.h"
#include "game/props/ZK_Prop_BoardTrap.h"
#include "game/props/ZK_Prop_Coin.h"
#include "game/props/ZK_Prop_EjectionBox.h"
#include "game/props/ZK_Prop_Glass.h"
#include "game/props/ZK_Prop_HouseTop.h"
#include "game/props/ZK_Prop_Infrared.h"
#include "game/props/ZK_Prop_LockingDoor.h"
#include "game/props/ZK_Prop_PowerGrid.h"
#include "tests/game/guards/LevelPieceFixture.h"

namespace tiptoe::test {
namespace {

class PropTest : public LevelPieceFixture {
 protected:
  /// A trigger volume of `size` at `at` carrying component S.
  template <class S>
  S* Volume(const char* name, const Vec3& at, const Vec3& size, Transform* parent = nullptr) {
    // Without a parent the volume hangs directly under props, beside the prop that uses it. S is
    // added last, so the trigger box is already in place and sized when the component arrives.
    GameObject* go = GameObject::Create(name, parent ? parent : props->transform());
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    return go->AddComponent<S>();
  }

  /// A laser from (x0, 1, 5) to (x1, 1, 5) held off by a switch at (0, 0, 0).
  ZK_Prop_Infrared* Laser(float closeDur) {
    // The beam runs 8 units along z = 5, while the switch covers only -1 to 1 in x and z, so a
    // body on the switch is well clear of the beam. The switch is no child of the laser; _switch
    // is the link between them.
    auto* laser = GameObject::Create("Laser", props->transform())->AddComponent<ZK_Prop_Infrared>();
    laser->_closeDur = closeDur;
    auto* line = Volume<MC_Infrare_Line>("Line", {-4, 1, 5}, {1, 1, 1}, laser->transform());
    GameObject* end = GameObject::Create("End", laser->transform());
    end->transform()->SetPosition({4, 1, 5});
    GameObject* target = GameObject::Create("Target", laser->transform());
    line->_endPos = Ref<Transform>(end->transform());
    line->_target = Ref<Transform>(target->transform());
    laser->_line = Ref<MC_Infrare_Line>(line);
    laser->_switch = Ref<MC_Switch_Infrare>(Volume<MC_Switch_Infrare>("Switch", {0, 0.25f, 0}, {2, 0.5f, 2}));
    return laser;
  }
  // Reads whether the beam's collider is enabled, so it tells whether the beam can touch anything,
  // not how long it is or how it is drawn.
  bool BeamOut(ZK_Prop_Infrared* laser) { return laser->_line->GetComponent<BoxCollider>()->enabled(); }
};

TEST_F(PropTest, HeldLaserSwitchCountsBodiesAndReleasesAfterItsDelay) {
  auto* laser = Laser(0.5f);
  InitFloor();
  StartRun();
  MoveAgent({-20, 1, -20});
  GameObject* a = Body("A", {10, 1, 10});
  GameObject* b = Body("B", {12, 1, 10});
  Play(2);  // the beams are laid out a moment after the floor is built
  ASSERT_TRUE(BeamOut(laser));

  a->transform()->SetPosition({0.3f, 0.3f, 0});
  b->transform()->SetPosition({-0.3f, 0.3f, 0});
  Play(2);
  EXPECT_TRUE(laser->_isOn);
  EXPECT_FALSE(BeamOut(laser)) << "held off: harmless at once";

  a->transform()->SetPosition({10, 1, 10});
  // One second, twice the 0.5 s delay: if the first departure had started the countdown, the laser
  // would be back by now.
  Play(40);
  EXPECT_TRUE(laser->_isOn) << "one body still stands on it";

  b->transform()->SetPosition({12, 1, 10});
  Play(10);  // 0.25 s
  EXPECT_TRUE(laser->_isOn);
  b->transform()->SetPosition({0, 0.3f, 0});  // back on before the delay ends
  Play(2);
  b->transform()->SetPosition({12, 1, 10});
  // These 14 frames are 0.35 s since the second departure, but 26 frames, 0.65 s, since the first.
  // A countdown still running from the first one would have passed 0.5 s already.
  Play(14);
  EXPECT_TRUE(laser->_isOn) << "the delay starts again from the last departure";
  // Brings the time since the last departure to 26 frames, 0.65 s, which is past the delay.
  Play(12);
  EXPECT_FALSE(laser->_isOn);
  EXPECT_TRUE(BeamOut(laser)) << "deadly from the first frame of the extension";

  // Walking into the beam while it grows ends the run.
  MoveAgent({-3.5f, 1, 5});
  // The agent stands half a unit from the beam's start at x = -4, so the beam needs to have grown
  // only a little to reach it.
  Play(2);
  EXPECT_TRUE(Caught());
}

// Only the change from empty to occupied toggles the fan. The sequence is: A steps on (on), B
// joins (still on), both leave (still on), A steps on again (off).
TEST_F(PropTest, ToggleSwitchesActOncePerOccupationAndTheEjectionBoxPerBody) {
  auto* fan = GameObject::Create("Fan", props->transform())->AddComponent<ZK_Prop_Blower>();
  fan->_switch = Ref<MC_Switch_Blower>(Volume<MC_Switch_Blower>("FanSwitch", {0, 0.25f, 0}, {2, 0.5f, 2}));
  InitFloor();
  StartRun();
  MoveAgent({-20, 1, -20});
  GameObject* a = Body("A", {10, 1, 10});
  GameObject* b = Body("B", {12, 1, 10});
  GameObject* ground = Body("GroundPiece", {14, 1, 10}, "Ground");
  Play(1);
  ASSERT_FALSE(fan->_isOn);

  auto stepOn = [&](GameObject* go, bool on) {
    // Stepping off sends each body back to its own place: go == b counts as 1, so B returns to x =
    // 12 and A to x = 10.
    go->transform()->SetPosition(on ? Vec3{0, 0.3f, 0} : Vec3{10 + 2.f * (go == b), 1, 10});
    Play(2);
  };
  stepOn(a, true);
  EXPECT_TRUE(fan->_isOn);
  stepOn(b, true);
  EXPECT_TRUE(fan->_isOn) << "a second body joining toggles nothing";
  stepOn(a, false);
  stepOn(b, false);
  EXPECT_TRUE(fan->_isOn) << "stepping off does nothing";
  stepOn(a, true);
  EXPECT_FALSE(fan->_isOn);
  stepOn(a, false);

  ground->transform()->SetPosition({0, 0.3f, 0});
  Play(2);
  EXPECT_FALSE(fan->_isOn) << "the Ground layer never presses a switch";
  // The count has to stay at 0 as well. If the Ground body were counted, a real body stepping on
  // next would look like a second one and toggle nothing.
  EXPECT_EQ(fan->_switch->_triggerNum, 0);
}

TEST_F(PropTest, EjectionBoxStrokeIsCappedAtTwentyUnitsASecond) {
  auto* box = GameObject::Create("Ejector", props->transform())->AddComponent<ZK_Prop_EjectionBox>();
  box->_long = 2;
  box->_actionDur = 0.2f;
  GameObject* bracket = GameObject::Create("Bracket", box->transform());
  bracket->transform()->SetPosition({0, 1, 0});
  bracket->transform()->SetLocalEulerAngles({-90, 0, 0});  // its down axis points along +z
  bracket->transform()->SetLocalScale({1, 0, 1});
  GameObject* pusher = GameObject::Create("Box", box->transform());
  pusher->transform()->SetLocalEulerAngles({-90, 0, 0});
  auto* rig = pusher->AddComponent<Rigidbody>();
  // With gravity off and rotation frozen, neither falling nor tumbling disturbs the distance to
  // the bracket, which is what the test measures as the stroke.
  rig->SetUseGravity(false);
  rig->SetConstraints(RigidbodyConstraints::FreezeRotation);
  pusher->AddComponent<BoxCollider>()->SetSize({1, 0.5f, 1});
  pusher->SetLayer(Layers::NameToLayer("Obstacle"));
  box->_box = Ref<Rigidbody>(rig);
  box->_bracket = Ref<Transform>(bracket->transform());
  InitFloor();
  // InitFloor rewrites both values. The push length of 2 becomes a stroke of 8, which in 0.2 s
  // would need 40 units a second; at the cap of 20 it takes 8 / 20 = 0.4 s, so the duration is
  // stretched.
  EXPECT_FLOAT_EQ(box->_actionDur, 0.4f);
  EXPECT_FLOAT_EQ(box->_long, 8);

  MoveAgent({-20, 1, -20});
  box->TurnOn();
  EXPECT_TRUE(box->isMoving);
  // 0.2 s in, the punch would be over at the duration first set, but is only halfway through the
  // stretched one.
  Step(10, 0.02f);
  EXPECT_TRUE(box->isMoving) << "still punching";
  box->TurnOn();  // ignored while punching
  // The largest distance is kept step by step because the box goes back by itself. The loop allows
  // at most 20 more steps, 0.4 s, so a punch that never ends fails the check below instead of
  // hanging the test.
  float reach = 0;
  for (int i = 0; i < 20 && box->isMoving; ++i) {
    Step(1, 0.02f);
    reach = std::max(reach, glm::distance(pusher->transform()->position(), bracket->transform()->position()));
  }
  EXPECT_NEAR(reach, 8, 0.5f) << "four times the push length";
  EXPECT_FALSE(box->isMoving);
  EXPECT_FALSE(box->_isOn) << "it retracts by itself";
  Step(30, 0.02f);
  EXPECT_NEAR(glm::distance(pusher->transform()->position(), bracket->transform()->position()), 0, 0.05f);
}

TEST_F(PropTest, TrapDoorLeavesSwingDownWhileHeld) {
  auto* trap = GameObject::Create("Trap", props->transform())->AddComponent<ZK_Prop_BoardTrap>();
  // No release delay, so the leaves can be expected shut soon after the body leaves.
  trap->_closeDur = 0;
  trap->_leftRoot = Ref<Transform>(GameObject::Create("L", trap->transform())->transform());
  trap->_rightRoot = Ref<Transform>(GameObject::Create("R", trap->transform())->transform());
  trap->_switch = Ref<MC_Switch_BoardTrap>(Volume<MC_Switch_BoardTrap>("TrapSwitch", {0, 0.25f, 0}, {2, 0.5f, 2}));
  InitFloor();
  StartRun();
  MoveAgent({-20, 1, -20});
  GameObject* a = Body("A", {10, 1, 10});
  Play(1);
  a->transform()->SetPosition({0, 0.3f, 0});
  Play(12);
  // Angles read back between 0 and 360, so a leaf turned by -80 degrees shows as 280.
  EXPECT_NEAR(trap->_leftRoot->localEulerAngles().z, 360 - 80, 0.5f);
  EXPECT_NEAR(trap->_rightRoot->localEulerAngles().z, 80, 0.5f);
  a->transform()->SetPosition({10, 1, 10});
  Play(12);
  // Compared as a rotation with the identity, because an angle a hair below zero would read as
  // almost 360.
  EXPECT_NEAR(glm::length(trap->_leftRoot->localRotation() - Quat(1, 0, 0, 0)), 0, 1e-3f);
}

TEST_F(PropTest, KnifeKillsEveryQualifyingGuardInOneAttackButNoneBehindAWall) {
  // The two near guards are about 3.35 units from the knife and the hidden one only 3, so distance
  // cannot be what spares the hidden one; the far guard at 9 tests the range.
  auto* near1 = Guard<ZK_Guard_Patrol>({-1.5f, 0, 3}, {0, 0, -1});
  auto* near2 = Guard<ZK_Guard_Patrol>({1.5f, 0, 3}, {0, 0, -1});
  auto* hidden = Guard<ZK_Guard_Patrol>({0, 0, -3}, {0, 0, 1});
  auto* far = Guard<ZK_Guard_Patrol>({0, 0, 9}, {0, 0, -1});
  // Sight is cut to almost nothing so that no guard catches the agent and ends the run before the
  // stab lands.
  for (auto* g : {near1, near2, hidden, far}) g->gameObject()->GetComponentInChildren<ZK_ConeOfSight>()->_maxDistance = 0.1f;
  Wall({0, 1, -1.5f}, {4, 2, 0.3f});
  InitFloor();
  auto* scene = ZK_SceneManager::instance();
  // The knife tests also need the scene's level data and its guard manager filled in; the other
  // props here are tested without them.
  scene->_curLevelData = Ref<ZK_FloorData>(floor->gameObject()->AddComponent<ZK_FloorData>());
  scene->_curLevelData->_guardManager = Ref<ZK_GuardManager>(guards);
  StartRun();
  MoveAgent({20, 1, 20});
  GameObject* knifeGo = GameObject::Create("Knife");
  knifeGo->transform()->SetPosition({0, 0.5f, 0});
  auto* knife = knifeGo->AddComponent<MC_Knife>();
  knife->Init();
  Play(1);
  knife->DoUpdata();
  EXPECT_TRUE(knife->isAttacking);
  // The victims are already listed when the swing starts, before any of them is dead; the frames
  // stepped next let the stab land.
  EXPECT_EQ(knife->_guardList.size(), 2u);
  Step(10, 0.025f);
  EXPECT_EQ(near1->GuardState(), EGuardState::Dead);
  EXPECT_EQ(near2->GuardState(), EGuardState::Dead);
  EXPECT_NE(hidden->GuardState(), EGuardState::Dead) << "behind the wall (and behind the knife)";
  EXPECT_NE(far->GuardState(), EGuardState::Dead) << "out of range";
  EXPECT_FALSE(knife->isAttacking);
}

// A guard that catches the agent while the knife is swinging has ended the
// run: the stab that was under way does not land on it.
TEST_F(PropTest, KnifeSwingCutShortByACatchSparesTheGuard) {
  auto* guard = Guard<ZK_Guard_Patrol>({0, 0, 3}, {0, 0, -1});
  guard->gameObject()->GetComponentInChildren<ZK_ConeOfSight>()->_maxDistance = 0.1f;
  InitFloor();
  auto* scene = ZK_SceneManager::instance();
  scene->_curLevelData = Ref<ZK_FloorData>(floor->gameObject()->AddComponent<ZK_FloorData>());
  scene->_curLevelData->_guardManager = Ref<ZK_GuardManager>(guards);
  StartRun();
  MoveAgent({20, 1, 20});
  auto* knife = GameObject::Create("Knife")->AddComponent<MC_Knife>();
  knife->Init();
  Play(1);
  knife->DoUpdata();
  // Without a swing under way the guard would survive for the wrong reason, so the test stops here
  // if none has begun.
  ASSERT_TRUE(knife->isAttacking);
  game->CharacterDead();
  ASSERT_TRUE(Caught());
  // The same 0.25 s that is enough to kill in the test above.
  Step(10, 0.025f);
  EXPECT_NE(guard->GuardState(), EGuardState::Dead);
  EXPECT_FALSE(knife->isAttacking) << "ready again";
}

TEST_F(PropTest, CoinsBehindAWallStayButAreCollectedOnContactForTheirValue) {
  auto* coin = Volume<ZK_Prop_Coin>("Coin", {3, 0.5f, 0}, {0.6f, 0.6f, 0.6f});
  coin->gameObject()->AddComponent<ZK_GoldObject>()->_goldValue = 3;
  Wall({1.5f, 1, 0}, {0.3f, 3, 3});
  InitFloor();
  StartRun();
  // Gold and money are compared with readings taken after the run starts, so the result does not
  // depend on the opening balance.
  const int before = ZK_CoreData::instance()->_curGameData._goldNum;
  const int money = ZK_CoreData::instance()->MoneyNumber();
  MoveAgent({0, 1, 0});
  Play(10);
  EXPECT_FALSE(coin->isMove) << "the wall hides it";
  MoveAgent({3, 1, 0});
  Play(3);
  EXPECT_EQ(ZK_CoreData::instance()->_curGameData._goldNum - before, 3);
  EXPECT_EQ(ZK_CoreData::instance()->MoneyNumber() - money, 3);
  EXPECT_TRUE(props->PropList().empty());
}

TEST_F(PropTest, LockedDoorOpensOnlyWithItsKey) {
  auto* door = GameObject::Create("LockedDoor", props->transform())->AddComponent<ZK_Prop_LockingDoor>();
  GameObject* glow = GameObject::Create("Glow", door->transform());
  door->_openEffect = Ref<GameObject>(glow);
  // The door part and the key are assigned to no field; being children of the locked door is their
  // only link to it.
  auto* part = Volume<MC_LockingDoor_Door>("Door", {0, 1, 4}, {2, 2, 0.5f}, door->transform());
  Volume<MC_LockingDoor_Key>("Key", {6, 1, 0}, {0.8f, 0.8f, 0.8f}, door->transform());
  InitFloor();
  StartRun();
  // The agent touches the door before it has the key, and must come back afterwards: taking the
  // key alone is not expected to open it.
  MoveAgent({0, 1, 4});
  Play(3);
  EXPECT_FALSE(part->isOpen) << "no key yet";
  MoveAgent({6, 1, 0});
  Play(3);
  EXPECT_TRUE(door->HasKey());
  EXPECT_TRUE(glow->activeSelf());
  MoveAgent({0, 1, 4});
  Play(3);
  EXPECT_TRUE(part->isOpen);
  EXPECT_FALSE(glow->activeSelf()) << "the key's glow goes once the door opens";
}

TEST_F(PropTest, GlassBreaksOnceForAFastBodyAndReleasesItsGuards) {
  auto* glass = Volume<ZK_Prop_Glass>("Glass", {0, 1, 0}, {3, 2, 0.4f});
  GameObject::Create("Wall", glass->transform());
  GameObject* broken = GameObject::Create("BrokenWall", glass->transform());
  // Starts inactive, so that its active flag tells whether the glass has broken.
  broken->SetActive(false);
  auto* waiting = Guard<ZK_Guard_Patrol>({10, 0, 10}, {0, 0, 1});
  auto* wait = RoadPoint<MC_RoadPoint_WatiEvent>(waiting, {10, 0, 10});
  wait->eventObjList.emplace_back(glass->transform());
  // A second point 4 units on gives the guard somewhere to walk, so its release shows as the Move
  // state.
  RoadPoint<MC_RoadPoint_Normal>(waiting, {10, 0, 14});
  InitFloor();
  StartRun();
  MoveAgent({-20, 1, -20});
  // The slow ball must go first, while the glass is whole: once broken it stays so, and the slow
  // ball's checks would then fail.
  for (float speed : {3.f, 9.f}) {
    GameObject* ball = Body(speed < 6 ? "Slow" : "Fast", {0, 1, -5});
    ball->AddComponent<MC_GetCurSpeed>();
    Play(2);
    for (int i = 0; i < 60 && ball->transform()->position().z < 3; ++i) {
      // Moves the ball by one frame's travel, for the fast one 9 * 0.025 = 0.225 units, so that
      // its real motion matches the speed under test.
      ball->transform()->SetPosition(ball->transform()->position() + Vec3(0, 0, speed * 0.025f));
      Play(1);
    }
    EXPECT_EQ(broken->activeSelf(), speed > 6) << speed;
    EXPECT_EQ(waiting->GuardState() == EGuardState::Move, speed > 6) << speed;
  }
}

TEST_F(PropTest, RoofFadesBackFromWhereAShortVisitLeftIt) {
  auto* roof = Volume<ZK_Prop_HouseTop>("Roof", {0, 1, 0}, {4, 2, 4});
  roof->gameObject()->AddComponent<MeshRenderer>();
  InitFloor();
  StartRun();
  MoveAgent({-20, 1, -20});
  Play(1);
  MoveAgent({0, 1, 0});
  Play(4);  // 0.1 s of a 0.2 s fade
  const float reached = roof->_CurColor.a;
  // Both bounds make sure the visit ended in mid-fade; at either end of the fade the next check
  // would prove little.
  EXPECT_GT(reached, 0.1f);
  EXPECT_LT(reached, 0.9f);
  MoveAgent({-20, 1, -20});
  Play(1);
  EXPECT_LE(roof->_CurColor.a, reached + 0.01f) << "fades in from the tint reached, not from full";
  // 0.3 s, longer than the whole 0.2 s fade, so the roof must be fully opaque again.
  Play(12);
  EXPECT_FLOAT_EQ(roof->_CurColor.a, 1);
}

TEST_F(PropTest, PowerGridStartsDeadWhenLevelDataSaysSo) {
  auto* grid = GameObject::Create("Grid", props->transform())->AddComponent<ZK_Prop_PowerGrid>();
  GameObject* lineRoot = GameObject::Create("LineRoot", grid->transform());
  grid->_lineRoot = Ref<GameObject>(lineRoot);
  // Set before InitFloor, in place of level data. Nothing in the test deactivates the line root by
  // hand, so finding it inactive shows that the grid acted on this flag.
  grid->_isOn = false;
  grid->_switch = Ref<MC_Switch_PowerGrid>(Volume<MC_Switch_PowerGrid>("GridSwitch", {0, 0.25f, 0}, {2, 0.5f, 2}));
  InitFloor();
  StartRun();
  MoveAgent({-20, 1, -20});
  Play(2);
  EXPECT_FALSE(lineRoot->activeSelf());
  MoveAgent({0, 1, 0});
  Play(2);
  EXPECT_TRUE(lineRoot->activeSelf()) << "the first press makes it live";
}

}  // namespace
}  // namespace tiptoe::test
