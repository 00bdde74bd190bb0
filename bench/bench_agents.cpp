// One Playing frame of a shipped level with both agents steered by a held
// finger (target: under 0.3 ms): the whole frame as the program runs it
// headless (game loop, touch input, effects, both agents, the floor, physics
// steps, the null renderer). The finger circles around its anchor, so the
// agents keep walking, turning and touching the floor and walls.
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
#include "game/core/GameBoot.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/ZK_Game.h"
#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"

namespace {

using namespace tiptoe;

constexpr float kDt = 0.025f;

class PlayingGame {
 public:
  /// Boots the game on main-line level `level`, or on the first level of a plot package.
  PlayingGame(int level, ELevelType plot) {
    SingletonRegistry::ResetAll();
    Log::SetEcho(false);
    _dir = std::filesystem::temp_directory_path() / ("tiptoe-bench-agents-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
    Platform::SetDataDir(_dir);
    Layers::Load();
    Input::Reset();
    Screen::Set(1080, 1920, 0);
    _world.AddSystem<InputSystem>();
    GameBootOptions options;
    options.level = level;
    options.plotType = plot;
    GameBoot::Start(_world, options);
    for (int i = 0; i < 400 && !Game() ; ++i) _world.Tick(kDt);
    for (int i = 0; i < 400 && Game() && State() != EGameState::GameMain && State() != EGameState::Playing; ++i)
      _world.Tick(kDt);
    Input::QueueTouchDown(0, _center);
    _world.Tick(kDt);
    Frame();  // the first move starts the run from the main screen
  }
  ~PlayingGame() {
    Input::QueueTouchUp(0, _center);
    SingletonRegistry::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }

  static ZK_Game* Game() { return ZK_Game::existing(); }
  static EGameState State() { return Game() ? Game()->GameState() : EGameState::None; }

  /// One frame with the finger a little further round its circle.
  void Frame() {
    _angle += 2 * 3.14159265f * kDt / 2.0f;  // one turn in 2 s
    Input::QueueTouchMove(0, _center + Vec2(std::cos(_angle), std::sin(_angle)) * 60.f);
    _world.Tick(kDt);
  }

 private:
  World _world;
  std::filesystem::path _dir;
  Vec2 _center{540, 700};
  float _angle = 0;
};

void RunPlayingFrames(benchmark::State& state, int level, ELevelType plot) {
  PlayingGame game(level, plot);
  if (PlayingGame::State() != EGameState::Playing) {
    state.SkipWithError(("the run did not start (state " + std::string(GameStateName(PlayingGame::State())) + ")").c_str());
    return;
  }
  const bool both = ZK_Character2::existing() && ZK_Character2::existing()->gameObject()->activeInHierarchy();
  for (auto _ : state) {
    game.Frame();
    if (PlayingGame::State() != EGameState::Playing) {
      state.SkipWithError(("the run ended during the benchmark (state " +
                           std::string(GameStateName(PlayingGame::State())) + ")").c_str());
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
