// One Playing frame of a busy level (target: under 2 ms): the mirror level
// with both agents walking, ten patrol guards sweeping their cones along
// their routes, and twenty props (lasers, power grids, fans, trap doors and
// coins) driven by the floor, as the program runs it headless.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Template.h"
#include "game/core/GameBoot.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/ZK_Game.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/guards/ZK_GuardManager.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character2.h"
#include "game/props/ZK_PropManager.h"

namespace {

using namespace tiptoe;

constexpr float kDt = 0.025f;

class BusyGame {
 public:
  BusyGame() {
    SingletonRegistry::ResetAll();
    Log::SetEcho(false);
    _dir = std::filesystem::temp_directory_path() / ("tiptoe-bench-guards-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
    Platform::SetDataDir(_dir);
    Layers::Load();
    Input::Reset();
    Screen::Set(1080, 1920, 0);
    _world.AddSystem<InputSystem>();
    GameBootOptions options;
    options.plotType = ELevelType::Mirror;
    GameBoot::Start(_world, options);
    for (int i = 0; i < 400 && State() != EGameState::GameMain && State() != EGameState::Playing; ++i) _world.Tick(kDt);
    Populate();
    Input::QueueTouchDown(0, _center);
    _world.Tick(kDt);
    Frame();
  }
  ~BusyGame() {
    Input::QueueTouchUp(0, _center);
    SingletonRegistry::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }

  static EGameState State() { return ZK_Game::existing() ? ZK_Game::existing()->GameState() : EGameState::None; }

  void Frame() {
    _angle += 2 * 3.14159265f * kDt / 2.0f;
    Input::QueueTouchMove(0, _center + Vec2(std::cos(_angle), std::sin(_angle)) * 60.f);
    _world.Tick(kDt);
  }

  int guards = 0, props = 0;

 private:
  // Guards and props stand far enough from the agents' circle that nobody is
  // caught, but well inside the floor, where the cones meet its walls.
  void Populate() {
    ZK_FloorData* floor = ZK_SceneManager::instance()->_curLevelData.Get();
    if (!floor || !floor->_propManager || !floor->_guardManager) return;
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
    guards = static_cast<int>(floor->_guardManager->GuardList().size());
    props = static_cast<int>(floor->_propManager->PropList().size());
  }

  World _world;
  std::filesystem::path _dir;
  Vec2 _center{540, 900};
  float _angle = 0;
};

void BM_PlayingFrame_TenGuardsTwentyProps(benchmark::State& state) {
  BusyGame game;
  if (BusyGame::State() != EGameState::Playing) {
    state.SkipWithError(("the run did not start (state " + std::string(GameStateName(BusyGame::State())) + ")").c_str());
    return;
  }
  for (auto _ : state) {
    game.Frame();
    if (BusyGame::State() != EGameState::Playing) {
      state.SkipWithError("an agent was caught during the benchmark");
      return;
    }
  }
  state.counters["guards"] = game.guards;
  state.counters["props"] = game.props;
  state.counters["agents"] = ZK_Character2::existing() && ZK_Character2::existing()->gameObject()->activeInHierarchy() ? 2 : 1;
}
BENCHMARK(BM_PlayingFrame_TenGuardsTwentyProps)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace

BENCHMARK_MAIN();
