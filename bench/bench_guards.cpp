// One Playing frame of a busy level (target: under 2 ms): the mirror level
// with both agents walking, ten patrol guards sweeping their cones along
// their routes, and twenty props (lasers, power grids, fans, trap doors and
// coins) driven by the floor, as the program runs it headless.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/HeadlessGame.h"
#include "engine/resources/Template.h"
#include "game/guards/ZK_ConeOfSight.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/guards/ZK_GuardManager.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character2.h"
#include "game/props/ZK_PropManager.h"

namespace {

using namespace tiptoe;

// The guards patrol the two rooms at the top of the floor, 6 units to and fro
// along x, their cones meeting the rooms' walls; the agents circle near their
// spawns at the bottom, out of every cone and beyond the first skin's knife
// (5 units), so no guard is stabbed and nobody is caught. The props stand
// beyond the floor's far walls, where nothing touches them: their per-frame
// work is the same there.
/// The number of guards and props on the floor afterwards.
std::pair<int, int> Populate() {
  ZK_FloorData* floor = ZK_SceneManager::instance()->_curLevelData.Get();
  if (!floor || !floor->_propManager || !floor->_guardManager) return {0, 0};
  Transform* guardRoot = floor->_guardManager->transform();
  Transform* propRoot = floor->_propManager->transform();
  for (int i = 0; i < 10; ++i) {
    GameObject* g = Templates::Instantiate("Prefab/Guard/Patrol", guardRoot);
    if (!g) continue;
    const bool left = i < 5;
    g->transform()->SetPosition({left ? -10.f : 9.f, 0, 3.5f + (i % 5) * 1.25f});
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

void BM_PlayingFrame_TenGuardsTwentyProps(benchmark::State& state) {
  GameBootOptions options;
  options.plotType = ELevelType::Mirror;
  bench::HeadlessGame game(options, "guards", {540, 900});
  // A plot level chosen at start is built a frame after the main screen's
  // floor: the guards and props go on the floor the run plays.
  game.Start();
  if (game.State() != EGameState::Playing) {
    state.SkipWithError(("the run did not start (state " + std::string(GameStateName(game.State())) + ")").c_str());
    return;
  }
  const auto [guards, props] = Populate();
  if (guards < 10 || props < 20) {
    state.SkipWithError("the floor did not take the ten guards and twenty props");
    return;
  }
  for (auto _ : state) {
    game.Frame();
    if (game.State() != EGameState::Playing) {
      state.SkipWithError("an agent was caught during the benchmark");
      return;
    }
  }
  // Cones still sweeping at the end: every guard walked and looked the whole time.
  int cones = 0;
  if (ZK_FloorData* floor = ZK_SceneManager::instance()->_curLevelData.Get())
    for (ZK_ConeOfSight* cone : floor->gameObject()->GetComponentsInChildren<ZK_ConeOfSight>()) cones += cone != nullptr;
  state.counters["cones"] = cones;
  if (cones < guards) state.SkipWithError("a guard died or went blind during the benchmark");
  state.counters["guards"] = guards;
  state.counters["props"] = props;
  state.counters["agents"] = ZK_Character2::existing() && ZK_Character2::existing()->gameObject()->activeInHierarchy() ? 2 : 1;
}
BENCHMARK(BM_PlayingFrame_TenGuardsTwentyProps)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace

BENCHMARK_MAIN();
