#pragma once
// The whole game booted headless for benchmarks, on a fresh archive in a
// temporary folder, held at its main screen until Start(); then a finger
// circling its anchor keeps the agents walking, turning and touching the floor.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "game/core/GameBoot.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/ZK_Game.h"

namespace tiptoe::bench {

class HeadlessGame {
 public:
  static constexpr float kDt = 0.025f;

  /// Boots with `options` and steps until the main screen (or a run) shows.
  /// `addSystems` may add systems of its own (a render system) before the game boots.
  HeadlessGame(const GameBootOptions& options, const std::string& tag, Vec2 center,
               const std::function<void(World&)>& addSystems = {})
      : _center(center) {
    SingletonRegistry::ResetAll();
    Log::SetEcho(false);
    _dir = std::filesystem::temp_directory_path() / ("tiptoe-bench-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
    Platform::SetDataDir(_dir);
    Layers::Load();
    Input::Reset();
    Screen::Set(1080, 1920, 0);
    _world.AddSystem<InputSystem>();
    if (addSystems) addSystems(_world);
    GameBoot::Start(_world, options);
    for (int i = 0; i < 400 && !ZK_Game::existing(); ++i) _world.Tick(kDt);
    for (int i = 0; i < 400 && ZK_Game::existing() && State() != EGameState::GameMain && State() != EGameState::Playing; ++i)
      _world.Tick(kDt);
  }
  ~HeadlessGame() {
    Input::QueueTouchUp(0, _center);
    SingletonRegistry::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }

  World& world() { return _world; }

  static EGameState State() { return ZK_Game::existing() ? ZK_Game::existing()->GameState() : EGameState::None; }

  /// The finger goes down and makes its first move, which starts the run from the main screen.
  void Start() {
    Input::QueueTouchDown(0, _center);
    _world.Tick(kDt);
    Frame();
  }

  /// The finger's circle, in screen pixels: 60 walks the agents at full speed
  /// round a circle of a few units; a few pixels keep them turning near the spawn.
  void SetFingerCircle(float radius) { _radius = radius; }

  /// One frame with the finger a little further round its circle (one turn in 2 s).
  void Frame() {
    _angle += 2 * 3.14159265f * kDt / 2.0f;
    Input::QueueTouchMove(0, _center + Vec2(std::cos(_angle), std::sin(_angle)) * _radius);
    _world.Tick(kDt);
  }

 private:
  World _world;
  std::filesystem::path _dir;
  Vec2 _center;
  float _angle = 0;
  float _radius = 60;
};

}  // namespace tiptoe::bench
