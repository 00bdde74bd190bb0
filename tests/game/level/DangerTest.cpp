// Walks scripted fingers into the shipped floors' dangers and checks that the
// danger ends the run, and ends it the way the floor means it to: a patrol's
// sight, a woken sleeping guard, a laser, a power grid, a fall. Rows whose
// finger passes a danger safely (behind a wall) must reach the exit instead.
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/guards/ZK_Guard_Patrol.h"
#include "game/guards/ZK_Guard_Sleep.h"
#include "game/items/ZK_ItemSystem.h"
#include "game/level/ZK_FloorData.h"
#include "game/player/ZK_Character2.h"
#include "tests/game/level/GameRun.h"
#include "tests/game/level/ShippedFloors.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

using S = EGameState;

enum class Danger {
  Seen,           // a patrol guard's sight (it plays its spotting reaction)
  WokenSleeper,   // a sleeping guard woke (it got its body) and caught the agent
  Laser,          // a laser beam ("GameOver", no shock)
  PowerGrid,      // a power-grid line ("GameOver" and the agent's shock)
  Fall,           // the agent fell below the floor (a trap door, an edge)
  None,           // no danger touched: the finger reaches the exit
};

const char* DangerName(Danger d) {
  switch (d) {
    case Danger::Seen: return "seen by a patrol";
    case Danger::WokenSleeper: return "caught by a woken sleeping guard";
    case Danger::Laser: return "laser";
    case Danger::PowerGrid: return "power grid";
    case Danger::Fall: return "fall";
    case Danger::None: return "none (reaches the exit)";
  }
  return "?";
}

// How a danger row of fingers/floors.txt says the run ends.
Danger DangerOf(const std::string& end) {
  if (end == "seen") return Danger::Seen;
  if (end == "sleeper") return Danger::WokenSleeper;
  if (end == "laser") return Danger::Laser;
  if (end == "grid") return Danger::PowerGrid;
  if (end == "fall") return Danger::Fall;
  if (end == "exit") return Danger::None;
  throw std::invalid_argument("no danger \"" + end + "\" (seen, sleeper, laser, grid, fall or exit)");
}

// What the failure card may name for each danger: a fall is either kind.
bool CardNames(Danger danger, EDeathCause cause) {
  switch (danger) {
    case Danger::Seen: return cause == EDeathCause::Spotted;
    case Danger::WokenSleeper: return cause == EDeathCause::WokenSleeper;
    case Danger::Laser: return cause == EDeathCause::Laser;
    case Danger::PowerGrid: return cause == EDeathCause::PowerGrid;
    case Danger::Fall: return cause == EDeathCause::Fall || cause == EDeathCause::TrapDoor;
    case Danger::None: return false;
  }
  return false;
}

class ShippedDangerTest : public GameRun, public ::testing::WithParamInterface<ShippedFloorRow> {
 protected:
  template <class T>
  std::vector<T*> Guards() {
    std::vector<T*> out;
    if (ZK_FloorData* floor = scene()._curLevelData.Get())
      for (T* g : floor->gameObject()->template GetComponentsInChildren<T>()) out.push_back(g);
    return out;
  }

  bool SomePatrolSpotted() {
    for (ZK_Guard_Patrol* g : Guards<ZK_Guard_Patrol>())
      if (g->GuardState() != EGuardState::Dead && g->anim() && g->anim()->GetCurrentStateInfo().IsName("Police_FindChar"))
        return true;
    return false;
  }
  bool SomeSleeperWoke() {
    for (ZK_Guard_Sleep* g : Guards<ZK_Guard_Sleep>())
      if (g->GuardState() != EGuardState::Dead && g->rig()) return true;
    return false;
  }
  bool AgentShocked() {
    Animator* anim = ZK_Character::existing()->GetComponentInChildren<Animator>(true);
    return anim && anim->GetCurrentStateInfo().IsName("ElectricShock");
  }

  int DeadGuards() {
    int n = 0;
    for (ZK_Guard_Patrol* g : Guards<ZK_Guard_Patrol>()) n += g->GuardState() == EGuardState::Dead;
    return n;
  }

  /// What ended the run, read the frame it went to Revive.
  Danger Cause() {
    // In mirror levels either agent can be the one that fell.
    if (ZK_Character::existing()->transform()->position().y < -10) return Danger::Fall;
    if (ZK_Character2* second = ZK_Character2::existing(); second && second->transform()->position().y < -10) return Danger::Fall;
    if (log.Contains("GameOver")) return AgentShocked() ? Danger::PowerGrid : Danger::Laser;
    if (SomeSleeperWoke()) return Danger::WokenSleeper;
    if (SomePatrolSpotted()) return Danger::Seen;
    return Danger::None;
  }

  LogCapture log;
};

TEST_P(ShippedDangerTest, WalkingIntoTheDangerFailsTheRunThatWay) {
  const ShippedFloorRow& run = GetParam();
  const Danger danger = DangerOf(run.end);
  Boot(run.options, run.finger);
  PressSkills(run.skills);
  if (HasFatalFailure()) return;
  const bool ended = StepUntil(
      [&] {
        const S s = game().GameState();
        return s == S::Revive || s == S::GamePassing || s == S::SettlementSucceed;
      },
      700);
  ASSERT_TRUE(ended) << "still " << GameStateName(game().GameState()) << " when the finger was long done";
  if (danger == Danger::None) {
    EXPECT_NE(game().GameState(), S::Revive) << "the run failed: " << DangerName(Cause());
    EXPECT_TRUE(StepUntilState(S::SettlementSucceed, 300));
    ExpectGuardsInsideTheWalls();
    return;
  }
  ASSERT_EQ(game().GameState(), S::Revive) << "the finger reached the exit";
  EXPECT_EQ(ZK_Character::existing()->CharacterState(), ECharacterState::Dead);
  EXPECT_EQ(std::string(DangerName(Cause())), DangerName(danger));
  EXPECT_TRUE(CardNames(danger, game().DeathCause()))
      << "the failure card names cause " << static_cast<int>(game().DeathCause()) << " for a " << DangerName(danger);
  if (run.skills.find("potion") != std::string::npos) {
    EXPECT_TRUE(ZK_ItemSystem::AgentIsPotioning()) << "the potion was to be in effect when the run failed";
  }
  // The run is over: nothing the agent started (a knife swing) harms a guard afterwards.
  const int deadAtCatch = DeadGuards();
  Step(20, GameBoot::kDefaultHeadlessDt);
  EXPECT_EQ(DeadGuards(), deadAtCatch) << "a guard died after the run had failed";
  ExpectGuardsInsideTheWalls();
}

// The rows are the danger walks of fingers/floors.txt.
INSTANTIATE_TEST_SUITE_P(Floors, ShippedDangerTest, ::testing::ValuesIn(ShippedFloorRows(true)),
                         [](const auto& info) { return info.param.Name(); });

struct FallRun {
  const char* name;
  GameBootOptions options;
  EDeathCause cause;
};
void PrintTo(const FallRun& c, std::ostream* os) {
  CaseFields(os).Field("name", c.name).Field("options", c.options).Field("cause", c.cause);
}

class ShippedFallTest : public GameRun, public ::testing::WithParamInterface<FallRun> {};

TEST_P(ShippedFallTest, TheCardTellsATrapDoorFromAnEdge) {
  Boot(GetParam().options, std::string("danger/") + GetParam().name);
  ASSERT_TRUE(StepUntilState(S::Revive, 700));
  EXPECT_EQ(static_cast<int>(game().DeathCause()), static_cast<int>(GetParam().cause));
}

INSTANTIATE_TEST_SUITE_P(Floors, ShippedFallTest,
                         ::testing::Values(FallRun{"c2_l10_trapdoor", Level(20), EDeathCause::TrapDoor},
                                           FallRun{"c2_l08_pit", Level(18), EDeathCause::Fall},
                                           FallRun{"mirror_02_pit", Plot(ELevelType::Mirror, 2), EDeathCause::Fall}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tiptoe::test
