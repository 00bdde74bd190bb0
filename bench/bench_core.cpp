// Engine core speed: instantiating a large template from its cached parse,
// and one frame of many components that all have an Update.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

namespace tiptoe {

class BenchSpinner : public Component {
  TIPTOE_COMPONENT(BenchSpinner)
 public:
  float speed = 1;
  float angle = 0;
  Ref<GameObject> target;
  void Update() override { angle += speed * 0.016f; }
};

TIPTOE_REGISTER_COMPONENT(BenchSpinner, [](auto& t) {
  t.Field("speed", &BenchSpinner::speed);
  t.Field("target", &BenchSpinner::target);
})

namespace {

// 500 objects: a root with 99 rows of 5 (a row and 4 children), each with a
// component that sets a number and a reference.
std::string BigTemplate() {
  std::string s = "{\"name\":\"Level\",\"children\":[";
  for (int row = 0; row < 99; ++row) {
    if (row) s += ",";
    s += "{\"name\":\"row" + std::to_string(row) + "\",\"position\":[" + std::to_string(row) +
         ",0,0],\"components\":[{\"type\":\"BenchSpinner\",\"speed\":2,\"target\":{\"ref\":\"row" +
         std::to_string(row) + "/c0\"}}],\"children\":[";
    for (int c = 0; c < 4; ++c) {
      if (c) s += ",";
      s += "{\"name\":\"c" + std::to_string(c) + "\",\"scale\":[1,2,1],\"components\":[{\"type\":\"BenchSpinner\"}]}";
    }
    s += "]}";
  }
  // One more to make 500 objects exactly.
  s += ",{\"name\":\"tail\",\"children\":[{\"name\":\"t0\"},{\"name\":\"t1\"},{\"name\":\"t2\"}]}]}";
  return s;
}

void BM_InstantiateCached500(benchmark::State& state) {
  Log::SetEcho(false);
  World world;
  auto t = Templates::Parse("Bench/Level", BigTemplate());
  if (!t || t->objectCount != 500) {
    state.SkipWithError("template did not parse to 500 objects");
    return;
  }
  for (auto _ : state) {
    GameObject* root = Templates::Instantiate(*t);
    benchmark::DoNotOptimize(root);
    state.PauseTiming();
    world.DestroyImmediate(root);
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(t->objectCount);
}
BENCHMARK(BM_InstantiateCached500)->Unit(benchmark::kMicrosecond);

void BM_Frame2000Updates(benchmark::State& state) {
  Log::SetEcho(false);
  World world;
  for (int i = 0; i < 2000; ++i) GameObject::Create("o" + std::to_string(i))->AddComponent<BenchSpinner>();
  world.Tick(0.025f);  // Start everything
  for (auto _ : state) world.Tick(0.025f);
}
BENCHMARK(BM_Frame2000Updates)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tiptoe

BENCHMARK_MAIN();
