// The game's own speed: start-up to the first main-screen frame (without the
// loading bar's fixed frames) and one Playing frame of a shipped level with
// both agents, before guards and props exist.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/resources/SceneManager.h"
#include "engine/resources/Template.h"
#include "game/core/GameBoot.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/ZK_Game.h"
#include "game/level/ZK_SceneLoading.h"
#include "game/level/ZK_SceneManager.h"

namespace tiptoe {
namespace {

using Clock = std::chrono::steady_clock;

struct Fresh {
  Fresh() {
    Log::SetMinLevel(LogLevel::Error);
    Log::SetEcho(false);
    SingletonRegistry::ResetAll();
    Templates::ClearCache();
    Input::Reset();
    dir = std::filesystem::temp_directory_path() / "tiptoe-bench-game";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Platform::SetDataDir(dir);
    world = std::make_unique<World>();
    world->AddSystem<InputSystem>();
  }
  ~Fresh() {
    world.reset();
    SingletonRegistry::ResetAll();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::unique_ptr<World> world;
};

/// A frame of the loading bar that only counts: the main scene is in and Init has not run.
bool BarOnly(const ZK_SceneLoading* loader) {
  return loader && loader->async && loader->async->isDone() && !ZK_Game::instance()->IsInitialized();
}

void BM_StartUpToGameMain(benchmark::State& state) {
  int barFrames = 0;
  for (auto _ : state) {
    // Cold caches every time: tables, templates and the archive are read again.
    Fresh fresh;
    const auto begin = Clock::now();
    GameBoot::Start(*fresh.world);
    double barSeconds = 0;
    barFrames = 0;
    while (ZK_Game::instance()->GameState() != EGameState::GameMain) {
      const ZK_SceneLoading* loader = detail::FindActiveInScenes<ZK_SceneLoading>();
      const bool bar = BarOnly(loader);
      const auto t0 = Clock::now();
      fresh.world->Tick(GameBoot::kDefaultHeadlessDt);
      if (bar) {
        barSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        ++barFrames;
      }
    }
    fresh.world->Tick(GameBoot::kDefaultHeadlessDt);  // the first GameMain frame
    const double total = std::chrono::duration<double>(Clock::now() - begin).count();
    state.SetIterationTime(total - barSeconds);
  }
  state.counters["bar_frames_left_out"] = barFrames;
}
BENCHMARK(BM_StartUpToGameMain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PlayingFrameMirrorLevel(benchmark::State& state) {
  Fresh fresh;
  GameBoot::Start(*fresh.world);
  while (ZK_Game::instance()->GameState() != EGameState::GameMain) fresh.world->Tick(GameBoot::kDefaultHeadlessDt);
  ZK_Game::instance()->SelectLevelTypeToPlay(ELevelType::Mirror);
  // A finger held off-centre keeps both agents running into their walls.
  Input::QueueTouchDown(0, Vec2(540, 700));
  fresh.world->Tick(GameBoot::kDefaultHeadlessDt);
  Input::QueueTouchMove(0, Vec2(560, 760));
  for (int i = 0; i < 20; ++i) fresh.world->Tick(GameBoot::kDefaultHeadlessDt);
  if (ZK_Game::instance()->GameState() != EGameState::Playing) state.SkipWithError("the run did not stay Playing");
  for (auto _ : state) fresh.world->Tick(GameBoot::kDefaultHeadlessDt);
}
BENCHMARK(BM_PlayingFrameMirrorLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tiptoe

BENCHMARK_MAIN();
