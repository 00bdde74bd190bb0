#include "tools/levelbot/WalkPlayer.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Template.h"
#include "game/core/FingerScript.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/ZK_Game.h"
#include "game/player/ZK_Character.h"

namespace tiptoe::levelbot {
namespace {

constexpr float kDt = GameBoot::kDefaultHeadlessDt;
// Where the finger goes down: clear of every button of the main screen.
const Vec2 kAnchor(270, 420);
// The agent's joystick radius in pixels: a drag this long walks at full speed.
constexpr float kFullDrag = 50;
constexpr float kReached = 0.45f;   // world units from a waypoint
constexpr double kStuckSeconds = 3;

EGameState State() { return ZK_Game::existing() ? ZK_Game::existing()->GameState() : EGameState::None; }

// One game from a clean slate: fresh singletons, archive and input, as a new process has.
class Game {
 public:
  explicit Game(const GameBootOptions& start) {
    SingletonRegistry::ResetAll();
    Templates::ClearCache();
    Templates::SetStrict(false);
    Input::Reset();
    Screen::Set(540, 960, 0);
    Platform::SetRandomSeed(RandomSource::kDefaultSeed);
    _dir = std::filesystem::temp_directory_path() / ("tiptoe-levelbot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
    Platform::SetDataDir(_dir);
    _world = std::make_unique<World>();
    _world->AddSystem<InputSystem>();
    GameBootOptions options = start;
    options.screens = true;
    GameBoot::Start(*_world, options);
  }
  ~Game() {
    _world.reset();
    SingletonRegistry::ResetAll();
    Input::Reset();
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }
  World& world() { return *_world; }
  /// Steps to the frame after the game shows its first level: second 0 of the finger clock.
  bool ToFingerClock() {
    for (int i = 0; i < 600; ++i) {
      const EGameState s = State();
      if (s == EGameState::GameMain || s == EGameState::Playing) return true;
      _world->Tick(kDt);
    }
    return false;
  }
  void Tick() { _world->Tick(kDt); }

 private:
  std::filesystem::path _dir;
  std::unique_ptr<World> _world;
};

// The run is over one way or the other (a win waits out the passing walk).
bool Over(EGameState s) { return s == EGameState::SettlementSucceed || s == EGameState::Revive; }

std::string Format(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

WalkResult WalkPlayer::Walk(const std::vector<Vec2>& waypoints, const std::vector<Wait>& waits) const {
  WalkResult result;
  Game game(_start);
  if (!game.ToFingerClock()) {
    result.ended = "never showed its level";
    return result;
  }
  // The finger as written: strokes of [seconds, x, y].
  std::vector<std::vector<std::array<double, 3>>> strokes;
  size_t next = 0, waited = 0;
  bool down = false;
  double standUntil = 0.4;  // the finger first goes down a moment in, as a player's would
  double lastProgress = 0;
  int frame = 0;
  double budget = 20;
  for (size_t i = 1; i < waypoints.size(); ++i) budget += glm::distance(waypoints[i - 1], waypoints[i]) * 0.5;
  for (const Wait& w : waits) budget += w.seconds;
  for (;; ++frame) {
    const double t = frame * static_cast<double>(kDt);
    const EGameState state = State();
    if (Over(state) || t > budget) break;
    ZK_Character* agent = ZK_Character::existing();
    if (!agent) {
      result.ended = "has no agent";
      return result;
    }
    const Vec3 p3 = agent->transform()->position();
    const Vec2 at(p3.x, p3.z);
    while (next + 1 < waypoints.size() && glm::distance(at, waypoints[next]) < kReached) {
      ++next;
      lastProgress = t;
      for (const Wait& w : waits)
        if (w.at == next - 1 && waited <= next - 1) {
          standUntil = t + w.seconds;
          waited = next;
        }
    }
    if (state == EGameState::Playing && t - lastProgress > kStuckSeconds + (standUntil > lastProgress ? standUntil - lastProgress : 0)) {
      result.ended = "stuck";
      break;
    }
    const bool stand = t < standUntil || state == EGameState::GamePassing || state == EGameState::Pause;
    if (stand && down) {
      Input::QueueTouchUp(0, Vec2(strokes.back().back()[1], strokes.back().back()[2]));
      strokes.back().push_back({t, strokes.back().back()[1], strokes.back().back()[2]});
      down = false;
    } else if (!stand && !down) {
      Input::QueueTouchDown(0, kAnchor);
      strokes.push_back({{t, kAnchor.x, kAnchor.y}});
      down = true;
      lastProgress = std::max(lastProgress, t);
    } else if (!stand && down) {
      // Screen up walks the agent along +z, screen right along +x.
      const Vec2 to = waypoints[next] - at;
      const float len = glm::length(to);
      const Vec2 dir = len > 1e-4f ? to / len : Vec2(0, 1);
      const Vec2 finger = kAnchor + dir * kFullDrag;
      Input::QueueTouchMove(0, finger);
      strokes.back().push_back({t, finger.x, finger.y});
    }
    game.Tick();
  }
  if (down) strokes.back().push_back({frame * static_cast<double>(kDt), strokes.back().back()[1], strokes.back().back()[2]});
  // The passing walk and the success screen come after the last lift.
  for (int i = 0; i < 400 && State() == EGameState::GamePassing; ++i) game.Tick();
  const EGameState end = State();
  result.won = end == EGameState::SettlementSucceed;
  if (result.ended.empty()) result.ended = GameStateName(end);
  result.playSeconds = frame * static_cast<double>(kDt);
  std::string text = "{\"strokes\": [";
  for (size_t s = 0; s < strokes.size(); ++s) {
    text += s ? ",\n  [" : "\n  [";
    for (size_t p = 0; p < strokes[s].size(); ++p) {
      text += p ? ", [" : "[";
      text += Format(strokes[s][p][0]) + ", " + Format(strokes[s][p][1]) + ", " + Format(strokes[s][p][2]) + "]";
    }
    text += "]";
  }
  result.finger = text + "]}\n";
  return result;
}

WalkResult WalkPlayer::PlayFinger(const std::string& finger) const {
  WalkResult result;
  std::string error;
  auto script = FingerScript::Parse(finger, error);
  if (!script) {
    result.ended = "finger: " + error;
    return result;
  }
  Game game(_start);
  FingerScript* player = game.world().AddSystem<FingerScript>(std::move(*script));
  int frame = 0;
  for (; frame < 4000 && !Over(State()); ++frame) {
    if (player->Finished() && State() == EGameState::Playing && frame > 0) {
      // Lifted for good: the agent coasts to a stop; give the run a moment to end.
      for (int i = 0; i < 80 && !Over(State()); ++i) game.Tick();
      break;
    }
    game.Tick();
  }
  for (int i = 0; i < 400 && State() == EGameState::GamePassing; ++i) game.Tick();
  result.won = State() == EGameState::SettlementSucceed;
  result.ended = GameStateName(State());
  result.finger = finger;
  result.playSeconds = frame * static_cast<double>(kDt);
  return result;
}

}  // namespace tiptoe::levelbot
