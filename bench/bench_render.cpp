// Rendering speed: one frame of the heaviest shipped level, as the program
// plays it (screens and HUD on, the agent turning), drawn offscreen at
// 540 x 960 on whatever GL the machine has (Mesa's llvmpipe here), with the
// frame loop, the guards' sight sweeps and the GPU finishing included. Also
// counts heap allocations per frame once the level has settled: there should
// be none. Skips (with a message) where no GL context can be made.
//
// Which level is heaviest changes as levels are added, so by default every
// shipped floor (main line and plot packages) is played for a moment first
// and the slowest one is benchmarked; `--floor=NAME` (a floor name such as
// c1_l10 or dark_01) names it instead and skips the search.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "engine/platform/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "game/level/ZK_SceneManager.h"
#include "tests/bench/AllocationCounter.h"
#include "tests/bench/HeadlessGame.h"

namespace tiptoe {
namespace {

using bench::gAllocations;

// Off every button of the main screen, so the first touch starts the run.
constexpr Vec2 kFinger{540, 900};
constexpr float kFingerCircle = 4;

std::string gFloorFlag;  // --floor=NAME
// The benchmarked game, kept across repetitions so they all see the settled
// level. main() tears it down before returning: left to static destruction,
// its world would go after the game's own function-local tables (first filled
// while it played) and its teardown callbacks would read them freed.
std::unique_ptr<bench::HeadlessGame> gGame;

struct Candidate {
  std::string floor;  ///< the floor template's name, e.g. "c1_l10"
  GameBootOptions options;
};

Display* OffscreenDisplay() {
  static std::unique_ptr<Display> display = [] {
    Log::SetEcho(false);
    Layers::Load();
    return Display::OpenOffscreen(540, 960);
  }();
  return display.get();
}

std::unique_ptr<bench::HeadlessGame> Boot(const Candidate& c) {
  GameBootOptions options = c.options;
  options.screens = true;
  auto game = std::make_unique<bench::HeadlessGame>(options, "render", kFinger, [](World& world) {
    world.AddSystem<RenderSystem>(OffscreenDisplay()->CreateRenderBackend());
  });
  // The agent turns slowly near its (safe) spawn: a run that ends in a
  // guard's cone would time the revive screen instead of the level.
  game->SetFingerCircle(kFingerCircle);
  return game;
}

std::string FloorName(const std::string& prefab) { return prefab.substr(prefab.find_last_of('/') + 1); }

/// Every shipped floor once per level type it is played with (a plot type changes the look).
std::vector<Candidate> ShippedFloors() {
  std::vector<Candidate> out;
  bench::HeadlessGame game(GameBootOptions{}, "render-list", kFinger);
  const ZK_SceneManager* scenes = ZK_SceneManager::existing();
  if (!scenes) return out;
  std::set<std::pair<std::string, int>> seen;
  auto add = [&](const SLevelInfo& level, ELevelType type, int number) {
    if (!Resources::Exists(level._levelPrefab)) return;  // not built yet: the game would play guide1
    if (!seen.insert({level._levelPrefab, static_cast<int>(type)}).second) return;
    Candidate c{FloorName(level._levelPrefab), {}};
    if (type == ELevelType::Normal) {
      c.options.level = number;
    } else {
      c.options.plotType = type;
      c.options.plotIndex = number;
    }
    out.push_back(c);
  };
  for (size_t i = 0; i < scenes->_levelList.size(); ++i) add(scenes->_levelList[i], ELevelType::Normal, static_cast<int>(i) + 1);
  for (const auto& [type, package] : scenes->PlotPackageDic())
    for (size_t i = 0; i < package._levelInfoList.size(); ++i) add(package._levelInfoList[i], type, static_cast<int>(i) + 1);
  return out;
}

double FrameMs(bench::HeadlessGame& game) {
  const auto start = std::chrono::steady_clock::now();
  game.Frame();
  OffscreenDisplay()->Finish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ProcessCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-3;
}

/// The floor to benchmark: the one named by --floor, else the slowest to draw.
/// The CPU time beside it (the renderer's threads included) is shown too.
const Candidate* Heaviest() {
  static std::vector<Candidate> floors = ShippedFloors();
  static const Candidate* chosen = [] () -> const Candidate* {
    if (!gFloorFlag.empty()) {
      for (const Candidate& c : floors)
        if (c.floor == gFloorFlag) return &c;
      std::fprintf(stderr, "bench_render: no shipped floor named %s\n", gFloorFlag.c_str());
      return nullptr;
    }
    // Each floor is weighed in two rounds and keeps its faster one, so a
    // moment of load from elsewhere on the machine does not pick the floor.
    std::vector<double> best(floors.size(), 1e9), bestCpu(floors.size(), 1e9);
    for (int round = 0; round < 2; ++round)
      for (size_t f = 0; f < floors.size(); ++f) {
        const Candidate& c = floors[f];
        auto game = Boot(c);
        game->Start();
        for (int i = 0; i < 80; ++i) game->Frame();  // past the first frames of new shader states
        std::vector<double> ms;
        ms.reserve(15);
        const long allocationsBefore = gAllocations.load();
        const double cpuBefore = ProcessCpuMs();
        for (int i = 0; i < 15; ++i) ms.push_back(FrameMs(*game));
        bestCpu[f] = std::min(bestCpu[f], (ProcessCpuMs() - cpuBefore) / 15);
        const long allocations = gAllocations.load() - allocationsBefore;
        std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
        best[f] = std::min(best[f], ms[ms.size() / 2]);
        if (round == 1)
          std::fprintf(stderr, "  %-12s %6.2f ms  %6.2f cpu ms  draws %2d  allocations %ld%s\n", c.floor.c_str(), best[f],
                       bestCpu[f], game->world().GetSystem<RenderSystem>()->stats().draws, allocations,
                       game->State() == EGameState::Playing ? "" : "  (the run ended: not a Playing frame)");
      }
    const Candidate* slowest = nullptr;
    for (size_t f = 0; f < floors.size(); ++f)
      if (!slowest || best[f] > best[static_cast<size_t>(slowest - floors.data())]) slowest = &floors[f];
    return slowest;
  }();
  return chosen;
}

void BM_RenderHeaviestShippedFloor(benchmark::State& state) {
  if (!OffscreenDisplay()) {
    state.SkipWithError("no offscreen GL context (needs Mesa: SDL_VIDEODRIVER=offscreen or EGL)");
    return;
  }
  const Candidate* floor = Heaviest();
  if (!floor) {
    state.SkipWithError("no shipped floor to draw");
    return;
  }
  std::unique_ptr<bench::HeadlessGame>& game = gGame;
  if (!game) {
    game = Boot(*floor);
    game->Start();
    for (int i = 0; i < 120; ++i) game->Frame();  // trails, particles and caches fill up
    OffscreenDisplay()->Finish();
  }
  state.SetLabel(floor->floor);
  long allocations = 0;
  const double cpuBefore = ProcessCpuMs();
  for (auto _ : state) {
    const long before = gAllocations.load();
    game->Frame();
    OffscreenDisplay()->Finish();
    allocations += gAllocations.load() - before;
  }
  if (game->State() != EGameState::Playing) {
    static std::string why;
    why = std::string("the run left Playing (state ") + GameStateName(game->State()) + "): not a level frame";
    state.SkipWithError(why.c_str());
    return;
  }
  const auto& stats = game->world().GetSystem<RenderSystem>()->stats();
  state.counters["draws"] = stats.draws;
  // With the renderer's worker threads: what a frame costs whatever else loads the machine.
  state.counters["cpu_ms/frame"] = (ProcessCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RenderHeaviestShippedFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tiptoe

int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--floor=", 8) == 0) tiptoe::gFloorFlag = argv[i] + 8;
    else rest.push_back(argv[i]);
  }
  int n = static_cast<int>(rest.size());
  benchmark::Initialize(&n, rest.data());
  if (benchmark::ReportUnrecognizedArguments(n, rest.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  tiptoe::gGame.reset();
  benchmark::Shutdown();
  return 0;
}
