// The item effects on a small floor with the shipped agent: whom the gun
// picks, the potion under the guards' sight, the reducer's scale, and that
// no effect outlives a level.
#include "engine/anim/Animator.h"
#include "game/guards/ZK_Guard_Patrol.h"
#include "game/guards/ZK_Guard_Sleep.h"
#include "game/guards/ZK_Guard_Stand.h"
#include "game/items/ZK_ItemSystem.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/level/ZK_FloorData.h"
#include "tests/game/guards/LevelPieceFixture.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

// Adds the item system to the guard floor. It is a shared instance, so its settings are put in
// place again before each test.
class ItemSystemTest : public LevelPieceFixture {
 protected:
  void SetUp() override {
    LevelPieceFixture::SetUp();
    items = ZK_ItemSystem::instance();
    // A fixed range of 10 is what the distances in the gun cases are measured against; it is set
    // before Init runs.
    items->_gunRange = 10;
    items->Init();
  }
  ZK_ItemSystem* items = nullptr;
};

// Guards and walls around an agent at the origin. deadGuard is an index into guards like expected,
// and -1 means that nobody is dead.
struct GunCase {
  const char* what;
  std::vector<Vec3> guards;  // guard bodies, in list order
  std::vector<Vec3> walls;   // 4 x 2 x 0.3 walls across the z axis
  int expected;              // index into guards, -1: none
  int deadGuard = -1;
};
void PrintTo(const GunCase& c, std::ostream* os) {
  CaseFields(os)
      .Field("what", c.what)
      .Field("guards", c.guards)
      .Field("walls", c.walls)
      .Field("expected", c.expected)
      .Field("deadGuard", c.deadGuard);
}

class GunTargetTest : public ItemSystemTest, public ::testing::WithParamInterface<GunCase> {};

TEST_P(GunTargetTest, PicksTheNearestReachableGuard) {
  const GunCase& c = GetParam();
  std::vector<ZK_GuardBase*> made;
  // made keeps the order of the case's list, so expected and deadGuard can index it directly.
  for (const Vec3& at : c.guards) made.push_back(Guard<ZK_Guard_Stand>(at, {0, 0, 1}));
  for (const Vec3& at : c.walls) Wall(at, {4, 2, 0.3f});
  InitFloor();
  MoveAgent({0, 1, 0});
  // Guards are marked dead only after InitFloor has set them up.
  if (c.deadGuard >= 0) made[c.deadGuard]->SetGuardState(EGuardState::Dead);
  Step(1);  // the new bodies join the physics world
  // Calls the choice directly, without drawing the gun, so only range, distance, cover and death
  // decide the result.
  ZK_GuardBase* target = ZK_Item_Gun::FindTarget(guards->GuardList(), agent->transform()->position(),
                                                 agent->transform()->up(), items->_gunRange);
  EXPECT_EQ(target, c.expected < 0 ? nullptr : made[c.expected]) << c.what;
}

// In the nearest case the distances are 8, 4 and 6, so index 1 wins. In the tie all three are 5
// away and the first in the list is kept. A wall at z 1.5 hides the guard at 3, which leaves the
// one 7 units behind the agent.
INSTANTIATE_TEST_SUITE_P(
    Cases, GunTargetTest,
    ::testing::Values(GunCase{"in range", {{0, 0, 5}}, {}, 0}, GunCase{"out of range", {{0, 0, 10.5f}}, {}, -1},
                      GunCase{"nearest wins", {{0, 0, 8}, {0, 0, -4}, {6, 0, 0}}, {}, 1},
                      GunCase{"a tie keeps list order", {{5, 0, 0}, {-5, 0, 0}, {0, 0, 5}}, {}, 0},
                      GunCase{"behind a wall", {{0, 0, 5}}, {{0, 1, 2.5f}}, -1},
                      GunCase{"the near one walled off", {{0, 0, 3}, {0, 0, -7}}, {{0, 1, 1.5f}}, 1},
                      GunCase{"the dead are skipped", {{0, 0, 3}, {0, 0, -7}}, {}, 1, 0}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST_F(ItemSystemTest, GunBehindAnObstacleIsNotChosen) {
  ZK_GuardBase* guard = Guard<ZK_Guard_Stand>({0, 0, 5}, {0, 0, 1});
  // The 0.5 box scaled by 4, 4 and 1 is 2 x 2 x 0.5. Centred at height 1.8 it spans 0.8 to 2.8, so
  // it hangs above the ground but covers the agent's height of 1. It also shows that the Obstacle
  // layer blocks the gun, not just walls.
  Body("Crate", {0, 1.8f, 2.5f}, "Obstacle")->transform()->SetLocalScale({4, 4, 1});
  InitFloor();
  Step(1);
  EXPECT_EQ(ZK_Item_Gun::FindTarget(guards->GuardList(), {0, 1, 0}, {0, 1, 0}, 10), nullptr);
  (void)guard;
}

TEST_F(ItemSystemTest, GunStaysDrawnUntilAGuardComesIntoRangeThenShootsAndCoolsDown) {
  ZK_GuardBase* guard = Guard<ZK_Guard_Stand>({0, 0, 14}, {0, 0, 1});  // facing away from the agent
  InitFloor();
  // Makes the hand-built floor the current level, guard manager included. This test goes through
  // the skill system, which is not handed a guard list as FindTarget is.
  ZK_FloorData* floorData = floor->gameObject()->AddComponent<ZK_FloorData>();
  floorData->_guardManager = Ref<ZK_GuardManager>(guards);
  ZK_SceneManager::instance()->_curLevelData = Ref<ZK_FloorData>(floorData);
  ZK_SkillSystem* skills = ZK_SkillSystem::instance();
  skills->Init();
  StartRun();
  MoveAgent({0, 1, 0});

  // The guard is 14 units away and the range is 10, so the gun is drawn with no target yet.
  skills->UseSkillGun();
  EXPECT_TRUE(agent->_gunObj->activeSelf()) << "drawn at once";
  Step(20);
  EXPECT_TRUE(items->IsGunning()) << "nobody in range: it waits";
  // The skill stays usable while the gun waits; the cooldown starts with the shot and not with the
  // button.
  EXPECT_EQ(skills->GetSkill(ESkillType::Gun)->SkillState(), ESkillState::Usable);

  // From z 6 the guard at z 14 is 8 units away, inside the range.
  MoveAgent({0, 1, 6});
  Step(2);
  EXPECT_FALSE(items->IsGunning());
  EXPECT_EQ(skills->GetSkill(ESkillType::Gun)->SkillState(), ESkillState::CoolDown);
  // The gun effect ends before the guard's death is checked; these steps give the shot time to
  // take hold.
  Step(10);
  EXPECT_EQ(guard->GuardState(), EGuardState::Dead);
  EXPECT_FALSE(Caught());
}

// Which kind of guard the agent meets while the potion works, and whether it is caught.
struct PotionCase {
  const char* what;
  bool sleeping;
  bool caught;
};
// Prints the case by field name in a failure message instead of as raw bytes.
void PrintTo(const PotionCase& c, std::ostream* os) {
  CaseFields(os).Field("what", c.what).Field("sleeping", c.sleeping).Field("caught", c.caught);
}

class PotionSightTest : public ItemSystemTest, public ::testing::WithParamInterface<PotionCase> {};

// The potion hides the agent from sight; a sleeping guard woken next to it
// only spares a camouflaged agent.
TEST_P(PotionSightTest, PotionPassesUnderTheConeButNotASleepingGuard) {
  const PotionCase& c = GetParam();
  if (c.sleeping) {
    // The same sleeper as in the guard tests: a trigger zone around (5, 1, 5) and no Rigidbody on
    // its body until it wakes.
    auto* sleeper = Guard<ZK_Guard_Sleep>({5, 0, 5}, {0, 0, 1}, 60, 6, false);
    auto* zone = sleeper->gameObject()->AddComponent<BoxCollider>();
    zone->SetIsTrigger(true);
    zone->SetSize({3, 2, 3});
    sleeper->transform()->SetPosition({5, 1, 5});
    sleeper->gameObject()->AddComponent<Animator>();
  } else {
    Guard<ZK_Guard_Patrol>({0, 0, 0}, {0, 0, 1}, 60, 6);
  }
  InitFloor();
  StartRun();
  // The potion is taken before the move, so no frame passes with the agent in view and
  // unprotected.
  items->UsePotion();
  // The agent itself enters the sleeper's zone and wakes it. For the patrol it stands 4 units
  // straight ahead, a spot where the cone would catch it without the potion.
  MoveAgent(c.sleeping ? Vec3{5, 1, 5} : Vec3{0, 1, 4});
  Play(4);
  EXPECT_EQ(Caught(), c.caught) << c.what;
}

// The two cases differ in outcome because the sleeper's catch asks for camouflage, which the
// potion does not count as.
INSTANTIATE_TEST_SUITE_P(Cases, PotionSightTest,
                         ::testing::Values(PotionCase{"patrol cone", false, false},
                                           PotionCase{"sleeping guard", true, true}),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST_F(ItemSystemTest, ReducerShrinksToTheSceneScaleUntilCleared) {
  items->_reducerScale = 0.4f;
  // Init has already run in SetUp, so it is called again after the scale is changed.
  items->Init();
  StartRun();
  items->UseReducer();
  items->UseReducer();  // already in effect: nothing more
  EXPECT_EQ(items->_effectList.size(), 1u);
  EXPECT_EQ(agent->transform()->localScale(), Vec3(0.4f));
  // The world root takes the inverse scale, 1 / 0.4 = 2.5, so that 0.4 x 2.5 = 1 cancels the
  // shrinking.
  EXPECT_NEAR(agent->_rootWorld->localScale().x, 2.5f, 1e-5);
  Step(40);
  EXPECT_TRUE(items->IsReducering()) << "no time limit";
  items->ClearEffect();
  // Clearing has to restore the full scale as well as drop the effect, or the agent would stay
  // small.
  EXPECT_EQ(agent->transform()->localScale(), Vec3(1));
  EXPECT_FALSE(items->IsReducering());
}

TEST_F(ItemSystemTest, NoEffectOutlivesTheLevel) {
  struct Case {
    const char* what;
    std::vector<EGameState> path;  // states entered after the effects started in Playing
    bool kept;
  };
  // Only a pause keeps the effects. The last case ends in Playing again, which shows that effects
  // dropped on the main screen do not come back with the next run.
  const Case cases[] = {
      {"pause and resume", {EGameState::Pause, EGameState::Playing}, true},
      {"failure screen", {EGameState::Settlement}, false},
      {"success screen", {EGameState::GamePassing, EGameState::SettlementSucceed}, false},
      {"main screen", {EGameState::GameMain}, false},
      {"a new run", {EGameState::GameMain, EGameState::Playing}, false},
  };
  StartRun();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case may have ended on another screen, so each one enters Playing before it
    // starts the effects.
    game->SetGameState(EGameState::Playing);
    items->UsePotion();
    items->UseReducer();
    items->UseGun();
    // No frame is stepped between using the items and the checks, so the state changes alone must
    // end the effects, not a timer or a shot.
    for (EGameState state : c.path) game->SetGameState(state);
    EXPECT_EQ(items->IsPotioning(), c.kept);
    EXPECT_EQ(items->IsReducering(), c.kept);
    EXPECT_EQ(items->IsGunning(), c.kept);
    // The pause case leaves all three effects running; clearing them here gives the next case an
    // empty start.
    items->ClearEffect();
  }
}

}  // namespace
}  // namespace tiptoe::test
