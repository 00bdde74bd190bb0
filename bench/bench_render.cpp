// Rendering speed: one frame of a heavy level drawn offscreen at 540 x 960 on
// whatever GL the machine has (Mesa's llvmpipe here), the frame loop, the
// seven guards' 256-ray sight sweeps and the GPU finishing included. Also
// counts heap allocations per frame once the level has settled: there should
// be none. Skips (with a message) where no GL context can be made.
// This file replaces the global new and delete (on malloc and free) to count
// allocations; GCC then mistakes inlined pairs of them for mismatched ones.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <sys/resource.h>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderSystem.h"
#include "tools/renderdemo/DemoLevel.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tiptoe {
namespace {

struct Scene {
  std::unique_ptr<Display> display;
  std::unique_ptr<World> world;
};

Scene* Heavy() {
  static Scene* scene = [] {
    auto* s = new Scene;
    Log::SetEcho(false);
    Layers::Load();
    s->display = Display::OpenOffscreen(540, 960);
    if (!s->display) return s;
    s->world = std::make_unique<World>();
    s->world->AddSystem<PhysicsWorld>();
    s->world->AddSystem<RenderSystem>(s->display->CreateRenderBackend());
    demo::BuildDemoLevel({.night = true, .heavy = true});
    for (int i = 0; i < 120; ++i) s->world->Tick(0.025f);  // trails, particles and caches fill up
    s->display->Finish();
    return s;
  }();
  return scene;
}

void BM_RenderHeavyLevelFrame(benchmark::State& state) {
  Scene* s = Heavy();
  if (!s->display) {
    state.SkipWithError("no offscreen GL context (needs Mesa: SDL_VIDEODRIVER=offscreen or EGL)");
    return;
  }
  long allocations = 0;
  auto processCpu = [] {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-3;
  };
  const double cpuBefore = processCpu();
  for (auto _ : state) {
    const long before = gAllocations.load();
    s->world->Tick(0.025f);
    s->display->Finish();
    allocations += gAllocations.load() - before;
  }
  const auto& stats = s->world->GetSystem<RenderSystem>()->stats();
  state.counters["draws"] = stats.draws;
  // With the renderer's worker threads: what a frame costs whatever else loads the machine.
  state.counters["cpu_ms/frame"] = (processCpu() - cpuBefore) / static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RenderHeavyLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tiptoe

BENCHMARK_MAIN();
