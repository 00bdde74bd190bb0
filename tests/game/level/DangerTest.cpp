// Walks scripted fingers into the shipped floors' dangers and checks that the
// danger ends the run, and ends it the way the floor means it to: a patrol's
// sight, a woken sleeping guard, a laser, a power grid, a fall. Rows whose
// finger passes a danger safely (behind a wall) must reach the exit instead.
#include <ostream>
#include <string_view>

#include "engine/core/Log.h"
#include "game/guards/ZK_Guard_Patrol.h"
#include "game/guards/ZK_Guard_Sleep.h"
#include "game/items/SkillScript.h"
#include "game/items/ZK_ItemSystem.h"
#include "game/level/GameRun.h"
#include "game/level/ZK_FloorData.h"
#include "game/player/ZK_Character2.h"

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

struct DangerRun {
  const char* name;  // finger file tests/game/level/fingers/danger/<name>.json
  GameBootOptions options;
  Danger danger;
  const char* skills = "";  // scripted skill buttons, as the program's --skill flag
};

// The potion's guide level pauses at its cage until the guide form is confirmed.
GameBootOptions WithScreens(GameBootOptions options) {
  options.screens = true;
  return options;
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

void PrintTo(const DangerRun& run, std::ostream* os) { *os << run.name << " (" << DangerName(run.danger) << ")"; }

class ShippedDangerTest : public GameRun, public ::testing::WithParamInterface<DangerRun> {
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
  const DangerRun& run = GetParam();
  Boot(run.options, std::string("danger/") + run.name);
  if (*run.skills) {
    std::string error;
    auto script = SkillScript::Parse(run.skills, error);
    ASSERT_TRUE(script) << error;
    world->AddSystem<SkillScript>(std::move(*script));
  }
  const bool ended = StepUntil(
      [&] {
        const S s = game().GameState();
        return s == S::Revive || s == S::GamePassing || s == S::SettlementSucceed;
      },
      700);
  ASSERT_TRUE(ended) << "still " << GameStateName(game().GameState()) << " when the finger was long done";
  if (run.danger == Danger::None) {
    EXPECT_NE(game().GameState(), S::Revive) << "the run failed: " << DangerName(Cause());
    EXPECT_TRUE(StepUntilState(S::SettlementSucceed, 300));
    return;
  }
  ASSERT_EQ(game().GameState(), S::Revive) << "the finger reached the exit";
  EXPECT_EQ(ZK_Character::existing()->CharacterState(), ECharacterState::Dead);
  EXPECT_EQ(std::string(DangerName(Cause())), DangerName(run.danger));
  EXPECT_TRUE(CardNames(run.danger, game().DeathCause()))
      << "the failure card names cause " << static_cast<int>(game().DeathCause()) << " for a " << DangerName(run.danger);
  if (std::string_view(run.skills).find("potion") != std::string_view::npos) {
    EXPECT_TRUE(ZK_ItemSystem::AgentIsPotioning()) << "the potion was to be in effect when the run failed";
  }
  // The run is over: nothing the agent started (a knife swing) harms a guard afterwards.
  const int deadAtCatch = DeadGuards();
  Step(20, GameBoot::kDefaultHeadlessDt);
  EXPECT_EQ(DeadGuards(), deadAtCatch) << "a guard died after the run had failed";
}

INSTANTIATE_TEST_SUITE_P(Floors, ShippedDangerTest,
                         ::testing::Values(DangerRun{"c1_l04_patrol", Level(4), Danger::Seen},
                                           // Round the potion's cage and up to the exit at once, without
                                           // the potion: the hall patrol, back from its east end, sees it.
                                           DangerRun{"c1_l05_patrol", WithScreens(Level(5)), Danger::Seen},
                                           // The same way once the patrol has passed westwards: the level
                                           // is won without the potion too (a retry while it cools down).
                                           DangerRun{"c1_l05_wait", WithScreens(Level(5)), Danger::None},
                                           DangerRun{"c1_l06_patrol", Level(6), Danger::Seen},
                                           // Straight for the exit's sleeper side: the first skin's knife
                                           // reaches less far than the wake-up zone, so the guard wakes.
                                           DangerRun{"c1_l07_sleeper", Level(7), Danger::WokenSleeper},
                                           DangerRun{"c1_l10_patrol", Level(10), Danger::Seen},
                                           // Straight through the gate the patrol watches from its first frame.
                                           DangerRun{"c1_l10_gate", Level(10), Danger::Seen},
                                           // Past the knifed gate patrol, then up into the exit guard's cone.
                                           DangerRun{"c1_l10_exit", Level(10), Danger::Seen},
                                           // Straight into the beam.
                                           DangerRun{"c2_l01_laser", Level(11), Danger::Laser},
                                           // Off the switch and into the beam's path: the beam comes
                                           // back a second later and is deadly while it grows.
                                           DangerRun{"c2_l01_laser_back", Level(11), Danger::Laser},
                                           DangerRun{"c2_l02_patrol", Level(12), Danger::Seen},
                                           DangerRun{"c2_l02_laser", Level(12), Danger::Laser},
                                           // The grid switched on from its alcove, then touched.
                                           DangerRun{"c2_l03_grid", Level(13), Danger::PowerGrid},
                                           DangerRun{"c2_l03_patrol", Level(13), Danger::Seen},
                                           // Up the middle as the hall patrol walks in from the west.
                                           DangerRun{"c2_l04_patrol", Level(14), Danger::Seen},
                                           // Straight for the key, past its laser.
                                           DangerRun{"c2_l05_laser", Level(15), Danger::Laser},
                                           // The laser held off, but too long spent before the run for the key.
                                           DangerRun{"c2_l05_laser_back", Level(15), Danger::Laser},
                                           // Up the middle in front of the pacing shout guard: its alarm
                                           // posts the two waiting guards at the gap to the exit.
                                           DangerRun{"c2_l06_shout", Level(16), Danger::Seen},
                                           // The crate run into the window breaks it, which calls the same
                                           // guards out; the winning finger's timing no longer gets through.
                                           DangerRun{"c2_l06_glass", Level(16), Danger::Seen},
                                           // Straight up into the live grid across the corridor.
                                           DangerRun{"c2_l07_grid", Level(17), Danger::PowerGrid},
                                           // Standing still in the fan's wind: it blows the agent into the hall's grid.
                                           DangerRun{"c2_l07_fan", Level(17), Danger::PowerGrid},
                                           // Across the bridge: its laser never goes off.
                                           DangerRun{"c2_l08_laser", Level(18), Danger::Laser},
                                           // Off the platform's landing before the platform is there.
                                           DangerRun{"c2_l08_pit", Level(18), Danger::Fall},
                                           // Riding the platform with the fan still on blows the agent off.
                                           DangerRun{"c2_l08_fan", Level(18), Danger::Fall},
                                           // Straight off the platform onto the pusher's switch.
                                           DangerRun{"c2_l08_pusher", Level(18), Danger::Fall},
                                           // A bumped crate calls the guards out into the agent's way.
                                           DangerRun{"c2_l09_crate", Level(19), Danger::Seen},
                                           DangerRun{"c2_l09_tripwire", Level(19), Danger::Seen},
                                           DangerRun{"c2_l10_gate", Level(20), Danger::Seen},
                                           DangerRun{"c2_l10_laser", Level(20), Danger::Laser},
                                           DangerRun{"c2_l10_patrol", Level(20), Danger::Seen},
                                           // Onto the trap door while the switch still holds it open.
                                           DangerRun{"c2_l10_trapdoor", Level(20), Danger::Fall},
                                           // Straight up at once, while the patrol waits on the trap door's switch,
                                           // and out in front of the patrol as it leaves the switch.
                                           DangerRun{"c3_l01_trapdoor", Level(21), Danger::Fall},
                                           DangerRun{"c3_l01_patrol", Level(21), Danger::Seen},
                                           // Straight up into the gap, and launched by the west box into the
                                           // post guard's view.
                                           DangerRun{"c3_l02_gap", Level(22), Danger::Fall},
                                           DangerRun{"c3_l02_post", Level(22), Danger::Seen},
                                           // Out of the cage by the short east lane, into the face of the slow
                                           // patrol walking down it.
                                           DangerRun{"c3_l03_patrol", WithScreens(Level(23)), Danger::Seen},
                                           // Through the corridor with the fan off, into the face of its long-sighted
                                           // patrol, and with the fan on but lingering in its stream, which blows the
                                           // agent down the corridor into the pinned patrol's view.
                                           DangerRun{"c3_l04_patrol", Level(24), Danger::Seen},
                                           DangerRun{"c3_l04_wind", Level(24), Danger::Seen},
                                           // Into the lane at once, and with the trap door worked too early: the
                                           // patrol walks over it closed and meets the agent in the lane.
                                           DangerRun{"c3_l05_patrol", Level(25), Danger::Seen},
                                           DangerRun{"c3_l05_early", Level(25), Danger::Seen},
                                           // Straight for the door its watch guard looks through, and through it only
                                           // after the watch has come back from the broken pane.
                                           DangerRun{"c3_l06_watch", Level(26), Danger::Seen},
                                           DangerRun{"c3_l06_late", Level(26), Danger::Seen},
                                           // Through the wide gap without shrinking: the post guard looks down it.
                                           DangerRun{"c4_l04_gap", WithScreens(Level(34)), Danger::Seen},
                                           // Straight for the gap: the two waiting guards look across its mouth.
                                           DangerRun{"c4_l01_gap", Level(31), Danger::Seen},
                                           // Straight up into the door's beam.
                                           DangerRun{"c4_l02_laser", Level(32), Danger::Laser},
                                           // The key fetched, then on to the door without stepping on the plate again: the door's beam is back first.
                                           DangerRun{"c4_l02_late", Level(32), Danger::Laser},
                                           // Straight for the exit across the west sleeper's rug.
                                           DangerRun{"c4_l03_rug", Level(33), Danger::WokenSleeper},
                                           // Straight up the middle of the lane: the first crate is shoved onto the west rug.
                                           DangerRun{"c4_l03_crate", Level(33), Danger::WokenSleeper},
                                           // Out of the gap at once, without the crate, as the lane patrol walks towards it.
                                           DangerRun{"c4_l03_patrol", Level(33), Danger::Seen},
                                           // Straight up through the turnstile: its arms shove the agent across the east post's view.
                                           DangerRun{"c4_l05_middle", Level(35), Danger::Seen},
                                           // Up past the shout guard without the grids: its alarm sends the two watchers to the gap.
                                           DangerRun{"c4_l06_alarm", Level(36), Danger::Seen},
                                           // The grids switched on and the watchers burnt, then into the west grid on the way to the exit.
                                           DangerRun{"c4_l06_grid", Level(36), Danger::PowerGrid},
                                           // Straight at the exit gate, into the post's sight.
                                           DangerRun{"c5_l01_post", Level(41), Danger::Seen},
                                           // Waiting in the fan's stream: it carries the agent into the grid too.
                                           DangerRun{"c5_l01_fan", Level(41), Danger::PowerGrid},
                                           // For the first key at once, while the west patrol walks toward its doorway.
                                           DangerRun{"c5_l02_west", Level(42), Danger::Seen},
                                           // Into the coin room while the gate patrol walks south, facing the door.
                                           DangerRun{"c5_l03_gate", WithScreens(Level(43)), Danger::Seen},
                                           // Straight for the exit through the south sleeper's zone.
                                           DangerRun{"c5_l04_sleeper", Level(44), Danger::WokenSleeper},
                                           // Straight on: no platform under the agent in the first gap.
                                           DangerRun{"c5_l05_gap", Level(45), Danger::Fall},
                                           // Over the first gap and straight through the beam without its switch.
                                           DangerRun{"c5_l05_laser", Level(45), Danger::Laser},
                                           // The crate pushed through the window breaks it and calls the alarm guard.
                                           DangerRun{"c5_l06_glass", Level(46), Danger::Seen},
                                           // At the exit door's switch while the west patrol walks toward it.
                                           DangerRun{"c5_l07_west", Level(47), Danger::Seen},
                                           // Straight at the exit: its grid is live until the switch by the door is pressed.
                                           DangerRun{"c5_l08_grid", Level(48), Danger::PowerGrid},
                                           // Up the west lane into the west patrol's face.
                                           DangerRun{"c5_l08_patrol", Level(48), Danger::Seen},
                                           // At the post without the crate in front: it sees the agent come.
                                           DangerRun{"c5_l09_post", Level(49), Danger::Seen},
                                           // Into the hall while the waiting patrol looks down it.
                                           DangerRun{"c5_l09_wait", Level(49), Danger::Seen},
                                           // Past the laser's switch: the beam is still up.
                                           DangerRun{"c5_l10_laser", Level(50), Danger::Laser},
                                           // Over the trap door while the walled-in patrol stands on its switch.
                                           DangerRun{"c5_l10_trapdoor", Level(50), Danger::Fall},
                                           // For the key before the key patrol has turned its back.
                                           DangerRun{"c5_l10_patrol", Level(50), Danger::Seen},
                                           // Straight up without first sliding the second agent along its stub.
                                           DangerRun{"mirror_02_pit", Plot(ELevelType::Mirror, 2), Danger::Fall},
                                           // Straight up: the second agent walks past the east post's nose.
                                           DangerRun{"mirror_03_post", Plot(ELevelType::Mirror, 3), Danger::Seen},
                                           // Up the lanes while the twin patrols still walk south, facing the agents,
                                           // and again once they have turned back at the north end.
                                           DangerRun{"mirror_04_patrol", Plot(ELevelType::Mirror, 4), Danger::Seen},
                                           DangerRun{"mirror_04_late", Plot(ELevelType::Mirror, 4), Danger::Seen},
                                           // Straight up: the first agent stops under its ledge beside the switch,
                                           // so the second walks into the corridor's live beam.
                                           DangerRun{"mirror_05_laser", Plot(ELevelType::Mirror, 5), Danger::Laser},
                                           // Lined up on the stubs, but up too early into the lane patrol's face,
                                           // and again as the hall patrol turns back towards the second agent's way.
                                           DangerRun{"mirror_06_lane", Plot(ELevelType::Mirror, 6), Danger::Seen},
                                           DangerRun{"mirror_06_hall", Plot(ELevelType::Mirror, 6), Danger::Seen},
                                           // Into the hall and east at once, into the face of the patrol walking west.
                                           DangerRun{"small_02_patrol", Plot(ELevelType::Small, 2), Danger::Seen},
                                           // Up the middle under the exit post's nose, and up the west side past the other post.
                                           DangerRun{"small_03_middle", Plot(ELevelType::Small, 3), Danger::Seen},
                                           DangerRun{"small_03_west", Plot(ELevelType::Small, 3), Danger::Seen},
                                           // Straight up into the gap's beam, and from the switch only after its
                                           // four seconds are nearly gone: the beam is back by the gap.
                                           DangerRun{"small_04_laser", Plot(ELevelType::Small, 4), Danger::Laser},
                                           DangerRun{"small_04_late", Plot(ELevelType::Small, 4), Danger::Laser},
                                           // The winning way taken at once, before the lower patrol has passed the
                                           // gap, and four seconds too late, as both patrols walk back east.
                                           DangerRun{"small_05_early", Plot(ELevelType::Small, 5), Danger::Seen},
                                           DangerRun{"small_05_late", Plot(ELevelType::Small, 5), Danger::Seen},
                                           // Up the middle at once, into the night patrol coming the other way.
                                           DangerRun{"dark_01_patrol", Plot(ELevelType::Dark), Danger::Seen},
                                           // Round the first block by the unwatched lane, then straight on up
                                           // the lane the upper post looks down.
                                           DangerRun{"dark_02_post", Plot(ELevelType::Dark, 2), Danger::Seen},
                                           // Straight up the first corridor, its switch left untouched.
                                           DangerRun{"dark_03_laser", Plot(ELevelType::Dark, 3), Danger::Laser},
                                           // Straight for the exit across the lower sleeper's zone.
                                           DangerRun{"dark_04_sleeper", Plot(ELevelType::Dark, 4), Danger::WokenSleeper},
                                           // Up the west aisle only once the loop patrol has turned onto the
                                           // north side: it walks towards the aisle's mouth.
                                           DangerRun{"dark_05_late", Plot(ELevelType::Dark, 5), Danger::Seen},
                                           // Up the west gap as the gap patrol walks back down it, and
                                           // up the east side into the post's view.
                                           DangerRun{"dark_06_patrol", Plot(ELevelType::Dark, 6), Danger::Seen},
                                           DangerRun{"dark_06_post", Plot(ELevelType::Dark, 6), Danger::Seen},
                                           // Up the lane the post guard watches instead of the far one.
                                           DangerRun{"space_02_post", Plot(ELevelType::Space, 2), Danger::Seen},
                                           // Straight up at once, into the hall patrol walking towards the middle.
                                           DangerRun{"space_03_patrol", Plot(ELevelType::Space, 3), Danger::Seen},
                                           // Along the landing with the floor still tilted up: the slide
                                           // runs on diagonally and off the far bridge.
                                           DangerRun{"space_04_drift", Plot(ELevelType::Space, 4), Danger::Fall},
                                           // Straight up the corridor, the switch left untouched.
                                           DangerRun{"space_05_laser", Plot(ELevelType::Space, 5), Danger::Laser},
                                           // Along the landing and up the bridge without the switch.
                                           DangerRun{"space_06_laser", Plot(ELevelType::Space, 6), Danger::Laser},
                                           // The winning way with two seconds lost at the switch: the
                                           // patrols are walking back towards the bridge by then.
                                           DangerRun{"space_06_patrol", Plot(ELevelType::Space, 6), Danger::Seen}),
                         [](const auto& info) { return std::string(info.param.name); });

// A trap door and an edge both end in a fall; the card tells which.
struct FallRun {
  const char* name;
  GameBootOptions options;
  EDeathCause cause;
};
void PrintTo(const FallRun& run, std::ostream* os) { *os << run.name; }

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
