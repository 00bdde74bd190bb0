// Guards on shipped floors stay inside them: a body knocked down lies near
// where it was struck, on the floor, through the rest of the run; a guard that
// drops through a trap door ends as a dead guard once it is below the floor;
// a sleeper's drawn wake-up square stops at the outer walls.
#include <map>

#include "engine/physics/BoxCollider.h"
#include "game/guards/ZK_Guard_Sleep.h"
#include "tests/game/level/GameRun.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

using S = EGameState;

struct KillRun {
  const char* finger;
  GameBootOptions options;
  int kills;  // guards that die on the way
};
void PrintTo(const KillRun& c, std::ostream* os) {
  CaseFields(os).Field("finger", c.finger).Field("options", c.options).Field("kills", c.kills);
}

class DeadGuardTest : public GameRun, public ::testing::WithParamInterface<KillRun> {
 protected:
  std::vector<ZK_GuardBase*> Guards() {
    std::vector<ZK_GuardBase*> out;
    for (ZK_GuardBase* g : scene()._curLevelData->gameObject()->GetComponentsInChildren<ZK_GuardBase>(true))
      out.push_back(g);
    return out;
  }
};

// Knifed patrols and shout guards, and guards thrown by a power grid, each
// played to the end of the run and a while past it, as the floor stays on
// screen behind the success or revive screen.
TEST_P(DeadGuardTest, AKilledBodyLiesWhereItWasStruck) {
  Boot(GetParam().options, GetParam().finger);
  ASSERT_TRUE(StepUntilState(S::Playing, 200));
  std::map<ZK_GuardBase*, Vec3> struck;
  const bool ended = StepUntil(
      [&] {
        for (ZK_GuardBase* g : Guards())
          if (g->GuardState() == EGuardState::Dead && g->rig() && !struck.count(g))
            struck[g] = g->rig()->transform()->position();
        const S s = game().GameState();
        return s == S::Revive || s == S::SettlementSucceed;
      },
      900);
  ASSERT_TRUE(ended);
  Step(100, GameBoot::kDefaultHeadlessDt);
  EXPECT_EQ(static_cast<int>(struck.size()), GetParam().kills);
  for (const auto& [guard, at] : struck) {
    const Vec3 now = guard->rig()->transform()->position();
    SCOPED_TRACE(guard->gameObject()->name());
    EXPECT_LT(glm::distance(Vec2(now.x, now.z), Vec2(at.x, at.z)), 3.5f);
    EXPECT_NEAR(now.y, at.y, 0.6f) << "a body lying on the floor";
    EXPECT_LT(glm::length(guard->rig()->velocity()), 0.1f) << "still moving";
  }
  ExpectGuardsInsideTheWalls();
}

INSTANTIATE_TEST_SUITE_P(Floors, DeadGuardTest,
                         ::testing::Values(KillRun{"c3_l06", Level(26), 2}, KillRun{"c4_l10", Level(40), 2},
                                           KillRun{"danger/c4_l06_grid", Level(36), 3}),
                         [](const auto& info) {
                           std::string name = info.param.finger;
                           return name.substr(name.rfind('/') + 1);
                         });

class TrapDoorGuardTest : public GameRun {};

TEST_F(TrapDoorGuardTest, AGuardFallenThroughATrapDoorIsDeadAndGoneOnceBelowTheFloor) {
  Boot(Level(20), "c2_l10");
  ASSERT_TRUE(StepUntilState(S::Playing, 200));
  Transform* patrol = scene()._curLevelData->transform()->Find("Guards/GatePatrol");
  ASSERT_NE(patrol, nullptr);
  auto* guard = patrol->gameObject()->GetComponent<ZK_GuardBase>();
  Rigidbody* body = guard->rig();
  ASSERT_NE(body, nullptr);
  float lowest = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (body->gameObject()->activeInHierarchy()) lowest = std::min(lowest, body->transform()->position().y);
        return guard->GuardState() == EGuardState::Dead;
      },
      600))
      << "the gate patrol is still walking at height " << body->transform()->position().y;
  EXPECT_LE(lowest, ZK_GuardBase::kFallLimit + 1) << "it died before it had fallen out";
  EXPECT_FALSE(body->gameObject()->activeInHierarchy()) << "the fallen body is still in the floor";
  EXPECT_TRUE(StepUntilState(S::SettlementSucceed, 700)) << "the floor is still won";
}

class SleeperZoneTest : public GameRun, public ::testing::WithParamInterface<int> {};

// The sleepers of the main line that lie near a wall, c1_l07's in a corner.
TEST_P(SleeperZoneTest, TheDrawnZoneStopsAtTheOuterWallsAndTheTriggerKeepsItsSize) {
  Boot(Level(GetParam()));
  ASSERT_TRUE(StepUntilState(S::GameMain, 200));
  ZK_FloorData* floor = scene()._curLevelData.Get();
  Vec3 lo(1e9f), hi(-1e9f);
  for (BoxCollider* box : floor->transform()->Find("Walls")->gameObject()->GetComponentsInChildren<BoxCollider>()) {
    const Vec3 half = box->transform()->lossyScale() * 0.5f;
    lo = glm::min(lo, box->transform()->position() - half);
    hi = glm::max(hi, box->transform()->position() + half);
  }
  const auto sleepers = floor->gameObject()->GetComponentsInChildren<ZK_Guard_Sleep>();
  ASSERT_FALSE(sleepers.empty());
  for (ZK_Guard_Sleep* sleeper : sleepers) {
    SCOPED_TRACE(sleeper->gameObject()->name());
    Transform* zone = sleeper->transform()->Find("Sleeping/Zone");
    ASSERT_NE(zone, nullptr);
    const Vec3 c = zone->position(), half = zone->lossyScale() * 0.5f;
    EXPECT_GE(c.x - half.x, lo.x - 1e-3f);
    EXPECT_LE(c.x + half.x, hi.x + 1e-3f);
    EXPECT_GE(c.z - half.z, lo.z - 1e-3f);
    EXPECT_LE(c.z + half.z, hi.z + 1e-3f);
    auto* trigger = dynamic_cast<BoxCollider*>(sleeper->_Trigger.Get());
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->size(), Vec3(10, 2, 10)) << "the zone that wakes the guard is not trimmed";
  }
}

INSTANTIATE_TEST_SUITE_P(Floors, SleeperZoneTest, ::testing::Values(7, 33, 44),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace tiptoe::test
