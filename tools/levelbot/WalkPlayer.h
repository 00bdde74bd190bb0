#pragma once
// Plays a walk in the real game, headless, booted as the program boots it
// (screens on, the program's screen and frame time): a finger drags the
// agent from waypoint to waypoint at full speed, lifts to stand still where
// the walk waits, and is written down as a finger file on the game's finger
// clock. A finger file can be played back the same way (FingerScript).
#include <string>
#include <vector>

#include "engine/math/MathUtil.h"
#include "game/core/GameBoot.h"

namespace tiptoe::levelbot {

struct Wait {
  size_t at = 0;        // the waypoint where the agent stands still
  float seconds = 0;
};

struct WalkResult {
  bool won = false;
  std::string ended;   // the last game state, or "stuck" / "lost its way"
  std::string finger;  // the finger file the walk made
  double playSeconds = 0;
};

class WalkPlayer {
 public:
  explicit WalkPlayer(GameBootOptions start) : _start(start) {}
  /// Walks through `waypoints` (world x, z), standing still at the `waits`.
  WalkResult Walk(const std::vector<Vec2>& waypoints, const std::vector<Wait>& waits) const;
  /// Plays a finger file from the finger clock's start, as `tiptoe --finger` does.
  WalkResult PlayFinger(const std::string& finger) const;

 private:
  GameBootOptions _start;
};

}  // namespace tiptoe::levelbot
