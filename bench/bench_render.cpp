// Rendering speed: one frame of the heaviest shipped level, as the program
// plays it (screens and HUD on, the agent turning), drawn offscreen at
// 540 x 960 on whatever GL the machine has (Mesa's llvmpipe here), with the
// frame loop, the guards' sight sweeps and the GPU finishing included. Also
// counts heap allocations per frame once the level has settled: there should
// be none. Skips (with a message) where no GL context can be made.
//
// Which level is heaviest changes as levels are added, so by default every
// shipped floor (main line and plot packages) is played for a moment first,
// at two render threads and at all cores (a child process each), a line per
// floor with its frame times, draws, draw calls and program switches, and
// the slowest at two threads is benchmarked; `--floor=NAME` (a floor name
// such as c1_l10 or dark_01) names it instead and skips the sweep.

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
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

/// One floor's figures from the sweep, in one process at one render thread count.
struct FloorFigures {
  char floor[32] = {};
  double ms = 0;     ///< median frame, the better of two rounds
  double cpuMs = 0;  ///< process CPU per frame, the renderer's threads included
  int draws = 0, drawCalls = 0, programSwitches = 0;
  long allocations = 0;  ///< over the 15 timed frames
  bool ended = false;    ///< the run left Playing: not a level frame
};

/// Plays every shipped floor for a moment, twice, and keeps each floor's
/// faster round, so a moment of load from elsewhere on the machine does not
/// pick the floor.
std::vector<FloorFigures> SweepFloors() {
  const std::vector<Candidate> floors = ShippedFloors();
  std::vector<FloorFigures> out(floors.size());
  for (size_t f = 0; f < floors.size(); ++f) {
    std::snprintf(out[f].floor, sizeof(out[f].floor), "%s", floors[f].floor.c_str());
    out[f].ms = out[f].cpuMs = 1e9;
  }
  for (int round = 0; round < 2; ++round)
    for (size_t f = 0; f < floors.size(); ++f) {
      auto game = Boot(floors[f]);
      game->Start();
      for (int i = 0; i < 80; ++i) game->Frame();  // past the first frames of new shader states
      std::vector<double> ms;
      ms.reserve(15);
      const long allocationsBefore = gAllocations.load();
      const double cpuBefore = ProcessCpuMs();
      for (int i = 0; i < 15; ++i) ms.push_back(FrameMs(*game));
      FloorFigures& r = out[f];
      r.cpuMs = std::min(r.cpuMs, (ProcessCpuMs() - cpuBefore) / 15);
      r.allocations = gAllocations.load() - allocationsBefore;
      std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
      r.ms = std::min(r.ms, ms[ms.size() / 2]);
      const RenderStats& stats = game->world().GetSystem<RenderSystem>()->stats();
      r.draws = stats.draws;
      r.drawCalls = stats.backend.drawCalls;
      r.programSwitches = stats.backend.programSwitches;
      r.ended = game->State() != EGameState::Playing;
    }
  return out;
}

/// The sweep in a child process whose llvmpipe draws with `threads` threads
/// (the driver reads that once, when it starts, so each count needs a
/// process of its own). Empty when the child fails.
std::vector<FloorFigures> SweepInChild(int threads) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t child = fork();
  if (child < 0) return {};
  if (child == 0) {
    close(fds[0]);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    std::vector<FloorFigures> figures = OffscreenDisplay() ? SweepFloors() : std::vector<FloorFigures>{};
    const char* p = reinterpret_cast<const char*>(figures.data());
    size_t left = figures.size() * sizeof(FloorFigures);
    while (left > 0) {
      const ssize_t n = write(fds[1], p, left);
      if (n <= 0) break;
      p += n;
      left -= static_cast<size_t>(n);
    }
    _exit(0);  // the child's game and GL context need no orderly teardown
  }
  close(fds[1]);
  std::vector<char> bytes;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof(buffer))) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  std::vector<FloorFigures> figures(bytes.size() / sizeof(FloorFigures));
  std::memcpy(figures.data(), bytes.data(), figures.size() * sizeof(FloorFigures));
  return figures;
}

int AllCores() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

/// Sweeps every floor at two render threads (a phone's budget) and at all
/// cores, prints a line per floor and returns the floor slowest at two threads.
std::string SweepAndPrint() {
  const std::vector<FloorFigures> two = SweepInChild(2);
  const std::vector<FloorFigures> all = SweepInChild(AllCores());
  std::fprintf(stderr, "  %-12s %8s %8s %8s %6s %7s %9s %7s\n", "floor", "ms@2", "cpu@2", "ms@all", "draws", "calls",
               "programs", "allocs");
  std::string slowest;
  double slowestMs = -1;
  for (size_t f = 0; f < two.size(); ++f) {
    const FloorFigures& r = two[f];
    const double atAll = f < all.size() ? all[f].ms : 0;
    std::fprintf(stderr, "  %-12s %8.2f %8.2f %8.2f %6d %7d %9d %7ld%s\n", r.floor, r.ms, r.cpuMs, atAll, r.draws, r.drawCalls,
                 r.programSwitches, r.allocations, r.ended ? "  (the run ended: not a Playing frame)" : "");
    if (r.ms > slowestMs) {
      slowestMs = r.ms;
      slowest = r.floor;
    }
  }
  std::fprintf(stderr, "  (ms@all: LP_NUM_THREADS=%d)\n", AllCores());
  return slowest;
}

/// The floor to benchmark: the one named by --floor, else the one the sweep
/// found slowest at two render threads.
const Candidate* Heaviest() {
  static std::vector<Candidate> floors = ShippedFloors();
  static const Candidate* chosen = [] () -> const Candidate* {
    for (const Candidate& c : floors)
      if (c.floor == gFloorFlag) return &c;
    std::fprintf(stderr, "bench_render: no shipped floor named %s\n", gFloorFlag.c_str());
    return nullptr;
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
  state.counters["draw_calls"] = stats.backend.drawCalls;
  state.counters["program_switches"] = stats.backend.programSwitches;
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
  // The sweep forks before this process has opened anything, so each child
  // starts its own GL driver with its own thread count.
  if (tiptoe::gFloorFlag.empty()) tiptoe::gFloorFlag = tiptoe::SweepAndPrint();
  int n = static_cast<int>(rest.size());
  benchmark::Initialize(&n, rest.data());
  if (benchmark::ReportUnrecognizedArguments(n, rest.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  tiptoe::gGame.reset();
  benchmark::Shutdown();
  return 0;
}
