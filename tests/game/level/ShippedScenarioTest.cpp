// Guards, props, items and skills played on the shipped floors through the
// real start-up: scripted fingers (tests/game/level/fingers/scenario/ for the
// runs that exist only here) and the skill buttons as the HUD presses them.
// Each run also measures the situation it is about (the agent in a guard's
// view, a wall on the line, the beam still growing), so a pass cannot come
// from a finger that simply missed the danger.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "game/core/SingletonRegistry.h"
#include "game/guards/ZK_ConeOfSight.h"
#include "game/guards/ZK_Guard_Patrol.h"
#include "game/guards/ZK_Guard_Shout.h"
#include "game/guards/ZK_Guard_Sleep.h"
#include "game/items/SkillScript.h"
#include "game/items/ZK_ItemSystem.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/level/ZK_FloorData.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/props/MC_Infrare_Line.h"
#include "game/props/MC_Knife.h"
#include "game/props/MC_Switch_Infrare.h"
#include "game/props/ZK_Prop_BoardTrap.h"
#include "game/props/ZK_Prop_Coin.h"
#include "game/props/ZK_Prop_Decorate.h"
#include "game/props/ZK_Prop_Infrared.h"
#include "tests/game/level/GameRun.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

using S = EGameState;
constexpr float kDt = GameBoot::kDefaultHeadlessDt;

class ShippedScenarioTest : public GameRun {
 protected:
  /// Boots on `options` with a finger from tests/game/level/fingers and the
  /// skill buttons `skills` ("potion@0.5", as the program's --skill flag).
  void Start(GameBootOptions options, const std::string& finger, const char* skills = "") {
    Boot(options, finger);
    if (*skills) {
      std::string error;
      auto script = SkillScript::Parse(skills, error);
      ASSERT_TRUE(script) << error;
      world->AddSystem<SkillScript>(std::move(*script));
    }
    ASSERT_TRUE(StepUntilState(S::GameMain, 100));
  }

  /// Steps until the run failed (Revive) or was won, or `maxFrames` ran,
  /// calling `watch` after every frame; the state it stopped in.
  S PlayOut(int maxFrames, const std::function<void()>& watch = {}) {
    for (int i = 0; i < maxFrames; ++i) {
      Step(1, kDt);
      if (watch) watch();
      const S s = game().GameState();
      if (s == S::Revive || s == S::SettlementSucceed) return s;
    }
    return game().GameState();
  }

  template <class T>
  T* Named(const std::string& name) {
    for (T* c : scene()._curLevelData->gameObject()->template GetComponentsInChildren<T>(true))
      if (c->gameObject()->name() == name) return c;
    ADD_FAILURE() << "no " << name << " on the floor";
    return nullptr;
  }

  /// The program ends and starts again on the same data folder: nothing but
  /// the archive file carries over.
  void Reboot() {
    world.reset();
    Templates::ClearCache();
    SingletonRegistry::ResetAll();
    Input::Reset();
    world = std::make_unique<World>();
    world->AddSystem<InputSystem>();
    states.clear();
    Boot();
    ASSERT_TRUE(StepUntilState(S::GameMain, 100));
  }

  ZK_Character* agent() { return ZK_Character::existing(); }
  Vec3 AgentAt() { return agent()->transform()->position(); }

  /// The first thing on the straight line from `from` to `to`, or null.
  static GameObject* FirstOnLine(const Vec3& from, const Vec3& to) {
    const float length = glm::length(to - from);
    RaycastHit hit;
    if (length <= 0 || !Physics::Raycast(from, (to - from) / length, hit, length)) return nullptr;
    return hit.gameObject();
  }
  static bool OnLayer(GameObject* go, const char* layer) {
    return go && go->layer() == Layers::NameToLayer(layer);
  }

  /// The agent stands inside the patrol's sight sector (angle and range of
  /// its cone), whatever lies between them.
  bool InSightSector(ZK_Guard_Patrol* guard) {
    Transform* body = guard->_guard.Get();
    const Vec3 to = AgentAt() - body->position();
    const float distance = glm::length(to);
    const float angle = glm::degrees(std::acos(glm::clamp(glm::dot(body->forward(), to / distance), -1.f, 1.f)));
    return angle < guard->_cone->_sightAngle * 0.5f && distance < guard->_cone->_maxDistance;
  }
  /// The guard is within the knife's reach and arc.
  bool InKnifeSector(ZK_GuardBase* guard) {
    MC_Knife* knife = agent()->_knife.Get();
    const Vec3 to = guard->_guard->position() - knife->transform()->position();
    const float distance = glm::length(to);
    const float angle = glm::degrees(std::acos(glm::clamp(glm::dot(knife->transform()->forward(), to / distance), -1.f, 1.f)));
    return distance <= knife->_range && angle <= knife->_angle * 0.5f;
  }
  /// What a guard's eye (its body raised by its up) meets first on the way to the agent.
  GameObject* BetweenEyeAndAgent(ZK_GuardBase* guard) {
    Transform* body = guard->_guard.Get();
    return FirstOnLine(body->position() + body->up(), AgentAt());
  }
};

// The agent slips through the gap behind the patrol's back and waits snug in
// the corner beyond the wall the guard walks along, while the guard comes back
// up to that corner, then leaves for the exit. It stands inside the guard's
// sight sector while the guard comes close, and has the guard within the
// knife's reach as it turns below the corner: the wall must hide it from the
// one and shield the guard from the other.
TEST_F(ShippedScenarioTest, AWallHidesTheAgentFromAPatrolAndThePatrolFromTheKnife) {
  Start(Level(4), "scenario/c1_l04_behind_wall");
  ASSERT_EQ(ZK_SkinSystem::instance()->CurSkinID(), 2) << "a new player wears the knife skin";
  ZK_Guard_Patrol* guard = Named<ZK_Guard_Patrol>("PatrolGuard");
  int hiddenInSight = 0, shieldedFromKnife = 0;
  const S end = PlayOut(700, [&] {
    if (game().GameState() != S::Playing || guard->GuardState() == EGuardState::Dead) return;
    GameObject* between = BetweenEyeAndAgent(guard);
    if (!OnLayer(between, "Wall")) return;
    if (InSightSector(guard)) ++hiddenInSight;
    if (agent()->_knife->gameObject()->activeInHierarchy() && InKnifeSector(guard)) ++shieldedFromKnife;
  });
  EXPECT_GT(hiddenInSight, 40) << "the agent was never in the guard's sight sector behind the wall";
  EXPECT_GT(shieldedFromKnife, 0) << "the guard never came within the knife's reach behind the wall";
  EXPECT_NE(guard->GuardState(), EGuardState::Dead) << "the knife struck through the wall";
  EXPECT_EQ(end, S::SettlementSucceed) << "seen through the wall";
}


// An agent the guards cannot see (potion, camouflage) stands in a patrol's
// sight sector with nothing between them, and the run goes on.
struct UnseenRun {
  const char* what;
  GameBootOptions options;
  const char* finger;  // under tests/game/level/fingers/scenario/
  const char* skills;
  std::vector<const char*> patrols;
  int frames;  // how long the run is watched
};
void PrintTo(const UnseenRun& c, std::ostream* os) {
  CaseFields(os)
      .Field("what", c.what)
      .Field("options", c.options)
      .Field("finger", c.finger)
      .Field("skills", c.skills)
      .Field("patrols", c.patrols)
      .Field("frames", c.frames);
}

class UnseenAgentTest : public ShippedScenarioTest, public ::testing::WithParamInterface<UnseenRun> {};

TEST_P(UnseenAgentTest, PassesUnderAPatrolsCone) {
  const UnseenRun& run = GetParam();
  Start(run.options, std::string("scenario/") + run.finger, run.skills);
  std::vector<ZK_Guard_Patrol*> patrols;
  for (const char* name : run.patrols) patrols.push_back(Named<ZK_Guard_Patrol>(name));
  int inPlainSight = 0;
  bool failed = false;
  for (int i = 0; i < run.frames && !failed; ++i) {
    Step(1, kDt);
    failed = game().GameState() == S::Revive;
    if (game().GameState() != S::Playing) continue;
    for (ZK_Guard_Patrol* g : patrols)
      if (g && g->GuardState() != EGuardState::Dead && InSightSector(g) &&
          OnLayer(BetweenEyeAndAgent(g), "Character")) {
        ASSERT_TRUE(ZK_ItemSystem::AgentIsPotioning() || agent()->IsCamouflage()) << "in sight while visible";
        ++inPlainSight;
      }
  }
  EXPECT_FALSE(failed) << "caught while unseen";
  EXPECT_GT(inPlainSight, 4) << "the agent never stood in a patrol's sight";
}

INSTANTIATE_TEST_SUITE_P(
    Floors, UnseenAgentTest,
    ::testing::Values(
        // The shout guard's alarm posts two guards at the way to the exit; the
        // potion, taken right after, walks the agent up to them unseen.
        UnseenRun{"potion", Level(16), "c2_l06_knife", "potion@0.9", {"WestWatch", "EastWatch"}, 210},
        // The bush at the start, then waiting in the gallery patrol's way.
        UnseenRun{"camouflage", Level(20), "c2_l10_camouflage", "", {"GalleryPatrol"}, 560}),
    [](const auto& info) { return std::string(info.param.what); });

// The floor names its crate "Crate", yet pushed into the hall's post it still
// counts as the pushing object: the post stops, its cone goes out, and the
// agent stands in its sight sector with nothing between them for as long as
// the crate leans on it, then opens the door and leaves.
TEST_F(ShippedScenarioTest, ACratePlacedOnAFloorBlindsThePostItIsPushedInto) {
  Start(Level(29), "scenario/c3_l09_crate");
  ZK_Guard_Patrol* post = Named<ZK_Guard_Patrol>("HallPost");
  auto* crate = Named<ZK_Prop_Decorate>("Crate");
  ASSERT_TRUE(post && crate);
  ASSERT_NE(crate->gameObject()->name(), "M_push_04") << "the floor's own name for the crate is what hid the rule";
  int blindInPlainSight = 0;
  const S end = PlayOut(400, [&] {
    if (game().GameState() != S::Playing || !post->isTouchPush) return;
    EXPECT_FALSE(post->_cone->gameObject()->activeSelf()) << "a pushed post still shows its cone";
    if (InSightSector(post) && OnLayer(BetweenEyeAndAgent(post), "Character")) ++blindInPlainSight;
  });
  EXPECT_GT(blindInPlainSight, 20) << "the agent never stood in the blinded post's sight";
  EXPECT_EQ(end, S::SettlementSucceed);
}

TEST_F(ShippedScenarioTest, ASleepingGuardCatchesAnAgentOnThePotion) {
  Start(Level(7), "scenario/c1_l07_sleeper", "potion@0.1");
  ZK_Guard_Sleep* sleeper = Named<ZK_Guard_Sleep>("SleepGuard");
  EXPECT_EQ(PlayOut(200), S::Revive);
  EXPECT_TRUE(ZK_ItemSystem::AgentIsPotioning()) << "the potion was to be in effect when the run failed";
  EXPECT_NE(sleeper->rig(), nullptr) << "it woke";
}

// The agent shows itself to the pacing shout guard: the two guards waiting at
// the exit hall's corners for its alarm walk out to the gap, and one of them,
// not the shout guard, ends the run.
TEST_F(ShippedScenarioTest, AShoutGuardsAlarmReleasesTheGuardsWaitingForIt) {
  Start(Level(16), "danger/c2_l06_shout");
  auto* shout = Named<ZK_Guard_Shout>("HallShout");
  std::vector<ZK_Guard_Patrol*> waiting = {Named<ZK_Guard_Patrol>("WestWatch"), Named<ZK_Guard_Patrol>("EastWatch")};
  ASSERT_EQ(shout->guardList.size(), 2u);
  bool alarmed = false;
  const S end = PlayOut(300, [&] {
    if (alarmed || shout->GuardState() != EGuardState::Alert) {
      if (!alarmed) {
        for (ZK_Guard_Patrol* g : waiting) {
          if (g->GuardState() == EGuardState::Stand) {
            EXPECT_EQ(g->_rPointIndex, 0) << "left before the alarm";
          }
        }
      }
      return;
    }
    alarmed = true;
    EXPECT_EQ(game().GameState(), S::Playing) << "the shout guard ended the run itself";
    for (ZK_Guard_Patrol* g : waiting) {
      EXPECT_EQ(g->GuardState(), EGuardState::Move) << g->gameObject()->name();
      EXPECT_EQ(g->_rPointIndex, 1) << g->gameObject()->name() << " did not move on";
    }
  });
  ASSERT_TRUE(alarmed);
  ASSERT_EQ(end, S::Revive);
  EXPECT_EQ(shout->GuardState(), EGuardState::Alert);
  bool byWatcher = false;
  for (ZK_Guard_Patrol* g : waiting) byWatcher |= g->anim()->GetCurrentStateInfo().IsName("Police_FindChar");
  EXPECT_TRUE(byWatcher) << "caught, but not by a released guard";
}

// With the potion on, the agent waits for the two released guards to take
// their posts and then walks straight at them: both are in the knife's arc at
// once and die in its one attack.
TEST_F(ShippedScenarioTest, TheKnifeKillsEveryGuardInItsArcInOneAttack) {
  Start(Level(16), "scenario/c2_l06_knife", "potion@0.9");
  std::vector<ZK_Guard_Patrol*> posted = {Named<ZK_Guard_Patrol>("WestWatch"), Named<ZK_Guard_Patrol>("EastWatch")};
  MC_Knife* knife = agent()->_knife.Get();
  int attacks = 0, bothInArcAtAttack = 0;
  bool wasAttacking = false;
  std::vector<int> diedAt(posted.size(), -1);
  int frame = 0;
  const S end = PlayOut(400, [&] {
    ++frame;
    if (knife->isAttacking && !wasAttacking) {
      ++attacks;
      bool both = true;
      for (ZK_Guard_Patrol* g : posted) both &= g->GuardState() != EGuardState::Dead && InKnifeSector(g);
      bothInArcAtAttack += both;
    }
    wasAttacking = knife->isAttacking;
    for (size_t i = 0; i < posted.size(); ++i)
      if (diedAt[i] < 0 && posted[i]->GuardState() == EGuardState::Dead) diedAt[i] = frame;
  });
  EXPECT_EQ(end, S::SettlementSucceed);
  ASSERT_GT(diedAt[0], 0);
  EXPECT_EQ(diedAt[0], diedAt[1]) << "killed by separate attacks";
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(bothInArcAtAttack, 1);
}

// The same walk with the gun drawn once the guards are posted: of the three
// guards in its reach with a clear line it shoots the nearest.
TEST_F(ShippedScenarioTest, TheGunShootsTheNearestGuardInReach) {
  Start(Level(16), "scenario/c2_l06_knife", "potion@0.9,gun@4.7");
  const float range = ZK_ItemSystem::instance()->_gunRange;
  std::vector<ZK_GuardBase*> guards;
  for (const auto& ref : scene()._curLevelData->_guardManager->GuardList()) guards.push_back(ref.Get());
  std::vector<std::pair<float, ZK_GuardBase*>> reachable;
  ZK_GuardBase* shot = nullptr;
  bool fired = false;
  PlayOut(300, [&] {
    if (shot) return;
    // The gun picks its target the frame it is drawn and the shot sequence
    // starts at once: the choice was made among the guards as they stood
    // the frame before.
    fired |= agent()->isShooting;
    if (!fired) {
      reachable.clear();
      for (ZK_GuardBase* g : guards) {
        if (g->GuardState() == EGuardState::Dead) continue;
        const Vec3 middle = g->_guard->position() + g->_guard->up();
        const float d = glm::distance(g->_guard->position(), AgentAt());
        GameObject* first = FirstOnLine(AgentAt(), middle);
        if (d <= range && OnLayer(first, "Guard")) reachable.emplace_back(d, g);
      }
    }
    for (ZK_GuardBase* g : guards)
      if (g->GuardState() == EGuardState::Dead) shot = g;
  });
  ASSERT_NE(shot, nullptr) << "the gun never fired";
  ASSERT_GE(reachable.size(), 2u) << "fewer than two guards to choose from";
  std::sort(reachable.begin(), reachable.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  EXPECT_EQ(shot, reachable.front().second) << "shot " << shot->gameObject()->name();
  EXPECT_EQ(ZK_SkillSystem::instance()->GetSkill(ESkillType::Gun)->SkillState(), ESkillState::CoolDown);
}

// The coin walk with the gun drawn while the agent leans on the wall below
// the exit room: the guard waiting in the room's corner is within the gun's
// reach, but the wall is on the line, and the gun holds its fire.
TEST_F(ShippedScenarioTest, TheGunHoldsFireAtAGuardBehindAWall) {
  Start(Level(16), "scenario/c2_l06_coin", "potion@0.1,gun@2.3");
  auto* waiting = Named<ZK_Guard_Patrol>("WestWatch");
  const float range = ZK_ItemSystem::instance()->_gunRange;
  int inReachBehindWall = 0;
  PlayOut(240, [&] {
    if (!ZK_ItemSystem::instance()->IsGunning() || waiting->GuardState() == EGuardState::Dead) return;
    Transform* body = waiting->_guard.Get();
    if (glm::distance(body->position(), AgentAt()) > range) return;
    if (OnLayer(FirstOnLine(AgentAt(), body->position() + body->up()), "Wall")) ++inReachBehindWall;
  });
  EXPECT_GT(inReachBehindWall, 20) << "the waiting guard was never in reach behind the wall";
  EXPECT_NE(waiting->GuardState(), EGuardState::Dead) << "shot through the wall";
  EXPECT_TRUE(ZK_ItemSystem::instance()->IsGunning()) << "the gun fired at someone";
}

// Off the laser's switch and into the beam's path: the beam stays off for the
// switch's delay, then grows back, and the agent in its way dies before it is
// fully out.
TEST_F(ShippedScenarioTest, ALaserHeldOffComesBackAfterItsDelayAndKillsWhileItGrows) {
  Start(Level(11), "danger/c2_l01_laser_back");
  auto* laser = Named<ZK_Prop_Infrared>("Laser");
  MC_Infrare_Line* beam = laser->_line.Get();
  const float fullLength = glm::distance(beam->transform()->position(), beam->_endPos->position());
  int frame = 0, heldOffAt = -1, leftAt = -1, backAt = -1;
  float lengthAtDeath = -1;
  const S end = PlayOut(200, [&] {
    ++frame;
    if (laser->_isOn && heldOffAt < 0) heldOffAt = frame;
    if (heldOffAt > 0 && leftAt < 0 && laser->_switch->_triggerNum == 0) leftAt = frame;
    if (heldOffAt > 0 && backAt < 0 && !laser->_isOn) backAt = frame;
    if (game().GameState() == S::Revive) lengthAtDeath = beam->_lineColl->size().z;
  });
  ASSERT_EQ(end, S::Revive);
  ASSERT_GT(heldOffAt, 0) << "the switch never held the laser off";
  ASSERT_GT(backAt, 0);
  EXPECT_NEAR((backAt - leftAt) * kDt, laser->_closeDur, 2 * kDt) << "back after the switch's delay";
  EXPECT_LE((frame - backAt) * kDt, laser->_actionDur + kDt) << "died after the beam was fully out";
  EXPECT_GT(lengthAtDeath, 0);
  EXPECT_LT(lengthAtDeath, fullLength) << "the beam was already fully out";
  EXPECT_EQ(agent()->CharacterState(), ECharacterState::Dead);
}

// Onto the trap door while its switch holds it open: the agent drops through
// the door itself, not off an edge.
TEST_F(ShippedScenarioTest, AnOpenTrapDoorDropsTheAgent) {
  Start(Level(20), "danger/c2_l10_trapdoor");
  auto* trap = Named<ZK_Prop_BoardTrap>("TrapDoor");
  Vec3 droppedAt{0};
  bool openWhenDropped = false, dropped = false;
  const S end = PlayOut(400, [&] {
    if (!dropped && AgentAt().y < -0.5f) {
      dropped = true;
      droppedAt = AgentAt();
      openWhenDropped = trap->_isOn;
    }
  });
  ASSERT_EQ(end, S::Revive);
  ASSERT_TRUE(dropped);
  EXPECT_TRUE(openWhenDropped);
  const Vec3 door = trap->transform()->position();
  EXPECT_LT(std::abs(droppedAt.x - door.x), 2.f) << "fell at x " << droppedAt.x;
  EXPECT_LT(std::abs(droppedAt.z - door.z), 2.f) << "fell at z " << droppedAt.z;
  EXPECT_LT(AgentAt().y, -10.f);
}

// The agent comes up the hall's west side to just below the wall in front of
// the exit room: the coin beyond the wall is within its pick-up radius but
// stays put; one step into the gap clears the line and it flies to the agent.
TEST_F(ShippedScenarioTest, ACoinBehindAWallIsNotDrawn) {
  Start(Level(16), "scenario/c2_l06_coin", "potion@0.1");
  Ref<ZK_Prop_Coin> coin(Named<ZK_Prop_Coin>("Coin3"));
  int inReachBehindWall = 0;
  PlayOut(160, [&] {
    if (!coin || coin->isMove) return;
    const Vec3 at = coin->transform()->position();
    if (glm::distance(at, AgentAt()) >= agent()->_coinRange) return;
    if (OnLayer(FirstOnLine(at + coin->transform()->up(), AgentAt()), "Wall")) {
      ++inReachBehindWall;
      // Drawn coins move from the next frame on: this one must still lie there.
      EXPECT_EQ(at, coin->transform()->position());
    }
  });
  EXPECT_GT(inReachBehindWall, 20) << "the agent never stood within reach behind the wall";
  EXPECT_TRUE(!coin || coin->isMove) << "not drawn once the line was clear";
}

// A cool-down outlives the program: the potion used in one run is still
// cooling down, by what was left, when the game boots again on the same data
// folder; an upgrade there ends it, and that too is kept.
TEST_F(ShippedScenarioTest, ACoolDownSurvivesARestartAndAnUpgradeEndsIt) {
  Start(Level(6), "scenario/tap", "potion@0.5");
  Step(400, kDt);
  ZK_SkillBase* potion = ZK_SkillSystem::instance()->GetSkill(ESkillType::Potion);
  ASSERT_EQ(potion->SkillState(), ESkillState::CoolDown);
  const float left = potion->CoolDown();
  EXPECT_LT(left, potion->_curParam - 5) << "the cool-down did not run";

  Reboot();
  potion = ZK_SkillSystem::instance()->GetSkill(ESkillType::Potion);
  EXPECT_EQ(potion->SkillState(), ESkillState::CoolDown);
  EXPECT_NEAR(potion->CoolDown(), left, 0.5f) << "not what the first run left";

  data().SetMoneyNumber(potion->_cost);
  ASSERT_TRUE(potion->UpgradeSkill(true));
  EXPECT_EQ(potion->SkillState(), ESkillState::Usable);
  Step(2, kDt);  // the frame loop writes the archive

  Reboot();
  potion = ZK_SkillSystem::instance()->GetSkill(ESkillType::Potion);
  EXPECT_EQ(potion->SkillState(), ESkillState::Usable);
  EXPECT_EQ(potion->CoolDown(), 0);
  EXPECT_EQ(potion->_skillLevel, 2);
  EXPECT_EQ(data().MoneyNumber(), 0);
}

}  // namespace
}  // namespace tiptoe::test
