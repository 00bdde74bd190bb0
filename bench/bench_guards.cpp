// One Playing frame of a busy level (target: under 2 ms): the mirror level
// with both agents walking, ten patrol guards sweeping their cones along
// their routes, and twenty props (lasers, power grids, fans, trap doors and
// coins) driven by the floor, as the program runs it headless.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/HeadlessGame.h"
#include "engine/resources/Template.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/guards/ZK_GuardManager.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character2.h"
#include "game/props/ZK_PropManager.h"

namespace {

using namespace tiptoe;

// Guards and props stand far enough from the agents' circle that nobody is
// caught, but well inside the floor, where the cones meet its walls.
/// The number of guards and props on the floor afterwards.
std::pair<int, int> Populate() {
  ZK_FloorData* floor = ZK_SceneManager::instance()->_curLevelData.Get();
  if (!floor || !floor->_propManager || !floor->_guardManager) return {0, 0};
  Transform* guardRoot = floor->_guardManager->transform();
  Transform* propRoot = floor->_propManager->transform();
  for (int i = 0; i < 10; ++i) {
    GameObject* g = Templates::Instantiate("Prefab/Guard/Patrol", guardRoot);
    if (!g) continue;
    g->transform()->SetPosition({-12.f + (i % 5) * 6.f, 0, i < 5 ? 9.f : -9.f});
    g->transform()->SetEulerAngles({0, i < 5 ? 90.f : -90.f, 0});  // walking across the floor, away from the middle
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
  const auto [guards, props] = Populate();
  game.Start();
  if (game.State() != EGameState::Playing) {
    state.SkipWithError(("the run did not start (state " + std::string(GameStateName(game.State())) + ")").c_str());
    return;
  }
  for (auto _ : state) {
    game.Frame();
    if (game.State() != EGameState::Playing) {
      state.SkipWithError("an agent was caught during the benchmark");
      return;
    }
  }
  state.counters["guards"] = guards;
  state.counters["props"] = props;
  state.counters["agents"] = ZK_Character2::existing() && ZK_Character2::existing()->gameObject()->activeInHierarchy() ? 2 : 1;
}
BENCHMARK(BM_PlayingFrame_TenGuardsTwentyProps)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace

BENCHMARK_MAIN();
