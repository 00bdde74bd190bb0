// One Playing frame of a shipped level with both agents steered by a held
// finger (target: under 0.3 ms): the whole frame as the program runs it
// headless (game loop, touch input, effects, both agents, the floor, physics
// steps, the null renderer). The finger circles around its anchor, so the
// agents keep walking, turning and touching the floor and walls.
#include <benchmark/benchmark.h>

#include <string>

#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"
#include "tests/bench/HeadlessGame.h"

namespace {

using namespace tiptoe;

void RunPlayingFrames(benchmark::State& state, int level, ELevelType plot) {
  GameBootOptions options;
  options.level = level;
  options.plotType = plot;
  bench::HeadlessGame game(options, "agents", {540, 700});
  game.Start();
  if (game.State() != EGameState::Playing) {
    state.SkipWithError(("the run did not start (state " + std::string(GameStateName(game.State())) + ")").c_str());
    return;
  }
  const bool both = ZK_Character2::existing() && ZK_Character2::existing()->gameObject()->activeInHierarchy();
  for (auto _ : state) {
    game.Frame();
    if (game.State() != EGameState::Playing) {
      state.SkipWithError(("the run ended during the benchmark (state " +
                           std::string(GameStateName(game.State())) + ")").c_str());
      return;
    }
  }
  state.counters["agents"] = both ? 2 : 1;
}

void BM_PlayingFrame_FirstLevel(benchmark::State& state) { RunPlayingFrames(state, 1, ELevelType::Normal); }
BENCHMARK(BM_PlayingFrame_FirstLevel)->Unit(benchmark::kMicrosecond)->Iterations(400);

void BM_PlayingFrame_MirrorLevel(benchmark::State& state) { RunPlayingFrames(state, 0, ELevelType::Mirror); }
BENCHMARK(BM_PlayingFrame_MirrorLevel)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace

BENCHMARK_MAIN();
