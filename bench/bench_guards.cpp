// Guards on a busy floor, headless: the first mirror level with both agents
// walking, twenty props (lasers, power grids, fans, trap doors and coins)
// driven by the floor, and 1, 10, 30 or 60 patrol guards sweeping their cones
// along their routes. Two views of the same frames:
//  - BM_PlayingFrame/N: one whole Playing frame (target at ten guards: under
//    2 ms), with its heap allocations per frame (there should be none);
//  - BM_ConeSweeps/N: only the guards' sight sweeps of one frame (256 rays
//    each), which should grow in proportion to N.
// Each stops with an error if a guard dies or an agent is caught on the way.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/resources/Template.h"
#include "game/guards/ZK_ConeOfSight.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/guards/ZK_GuardManager.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character2.h"
#include "game/props/ZK_PropManager.h"
#include "tests/bench/AllocationCounter.h"
#include "tests/bench/HeadlessGame.h"

namespace {

using namespace tiptoe;

// The guards patrol the two rooms at the top of the floor, 6 units to and fro
// along x, their cones meeting the rooms' walls: five rows a room, and from
// the eleventh guard on further lanes ahead of the first. The agents
// circle near their spawns at the bottom, out of every cone and beyond the
// first skin's knife (5 units), so no guard is stabbed and nobody is caught.
// The props stand beyond the floor's far walls, where nothing touches them:
// their per-frame work is the same there.
/// The number of guards and props on the floor afterwards.
std::pair<int, int> Populate(int guards) {
  ZK_FloorData* floor = ZK_SceneManager::instance()->_curLevelData.Get();
  if (!floor || !floor->_propManager || !floor->_guardManager) return {0, 0};
  Transform* guardRoot = floor->_guardManager->transform();
  Transform* propRoot = floor->_propManager->transform();
  for (int i = 0; i < guards; ++i) {
    GameObject* g = Templates::Instantiate("Prefab/Guard/Patrol", guardRoot);
    if (!g) continue;
    const bool left = i % 10 < 5;
    // Each further ten walk in a lane 1.5 units ahead of the last, in step with it.
    const float ahead = 1.5f * static_cast<float>(i / 10);
    g->transform()->SetPosition({left ? -10.f + ahead : 9.f - ahead, 0, 3.5f + (i % 5) * 1.25f});
    g->transform()->SetEulerAngles({0, left ? 90.f : -90.f, 0});
  }
  const char* kinds[] = {"Laser", "PowerGrid", "Fan", "TrapDoor"};
  for (int i = 0; i < 8; ++i) {
    GameObject* p = Templates::Instantiate(std::string("Prefab/Props/") + kinds[i % 4], propRoot);
    if (p) p->transform()->SetPosition({-10.f + (i % 4) * 7.f, 0, i < 4 ? 15.f : -15.f});
  }
  for (int i = 0; i < 12; ++i) {
    GameObject* c = Templates::Instantiate("Prefab/Props/Coin", propRoot);
    if (c) c->transform()->SetPosition({-11.f + 2.f * i, 0, 20.f});
  }
  floor->_propManager->Init();
  floor->_guardManager->Init();
  return {static_cast<int>(floor->_guardManager->GuardList().size()), static_cast<int>(floor->_propManager->PropList().size())};
}

std::vector<ZK_ConeOfSight*> Cones() {
  ZK_FloorData* floor = ZK_SceneManager::instance()->_curLevelData.Get();
  if (!floor) return {};
  return floor->gameObject()->GetComponentsInChildren<ZK_ConeOfSight>();
}

/// The mirror level running with `guards` guards and the props, settled for a
/// second; false (with the benchmark skipped) when it could not be set up.
bool SetUp(benchmark::State& state, bench::HeadlessGame& game, int guards) {
  // A plot level chosen at start is built a frame after the main screen's
  // floor: the guards and props go on the floor the run plays.
  game.Start();
  if (game.State() != EGameState::Playing) {
    state.SkipWithError(("the run did not start (state " + std::string(GameStateName(game.State())) + ")").c_str());
    return false;
  }
  const auto [placed, props] = Populate(guards);
  if (placed < guards || props < 20) {
    state.SkipWithError("the floor did not take the guards and twenty props");
    return false;
  }
  // Five seconds: a patrol there and back, so every pair of bodies that
  // touches on the way has touched once (the contact pool is at its size).
  for (int i = 0; i < 200; ++i) game.Frame();
  state.counters["guards"] = placed;
  state.counters["props"] = props;
  return true;
}

/// Skips the benchmark when the frames did not stay a clean run.
void CheckStillPlaying(benchmark::State& state, bench::HeadlessGame& game, int guards) {
  if (game.State() != EGameState::Playing) {
    state.SkipWithError("an agent was caught during the benchmark");
    return;
  }
  // Cones still sweeping at the end: every guard walked and looked the whole time.
  if (static_cast<int>(Cones().size()) < guards) state.SkipWithError("a guard died or went blind during the benchmark");
  state.counters["agents"] = ZK_Character2::existing() && ZK_Character2::existing()->gameObject()->activeInHierarchy() ? 2 : 1;
}

GameBootOptions MirrorLevel() {
  GameBootOptions options;
  options.plotType = ELevelType::Mirror;
  return options;
}

void BM_PlayingFrame(benchmark::State& state) {
  const int guards = static_cast<int>(state.range(0));
  bench::HeadlessGame game(MirrorLevel(), "guards", {540, 900});
  if (!SetUp(state, game, guards)) return;
  long allocations = 0;
  for (auto _ : state) {
    const long before = bench::gAllocations.load();
    game.Frame();
    allocations += bench::gAllocations.load() - before;
    if (game.State() != EGameState::Playing) break;
  }
  CheckStillPlaying(state, game, guards);
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayingFrame)->Arg(1)->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond)->Iterations(400);

void BM_ConeSweeps(benchmark::State& state) {
  const int guards = static_cast<int>(state.range(0));
  bench::HeadlessGame game(MirrorLevel(), "cones", {540, 900});
  if (!SetUp(state, game, guards)) return;
  const std::vector<ZK_ConeOfSight*> cones = Cones();
  int frame = 0;
  for (auto _ : state) {
    for (ZK_ConeOfSight* cone : cones) cone->UpdateViewDepthBuffer();
    // The guards move on now and then, so the sweeps meet the walls at new angles.
    if (++frame % 10 == 0) {
      state.PauseTiming();
      game.Frame();
      state.ResumeTiming();
    }
  }
  CheckStillPlaying(state, game, guards);
  state.counters["cones"] = static_cast<double>(cones.size());
}
BENCHMARK(BM_ConeSweeps)->Arg(1)->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
