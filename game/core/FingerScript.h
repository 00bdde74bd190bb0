#pragma once
// A scripted finger for headless play: timed touch positions read from a
// file. Second 0 is the frame after the one in which the game finished its
// start-up (GameMain); the game restarts its fixed steps there, so a finger
// plays the same however long the loading took.
//   { "strokes": [ [ [0.0, 540, 700], [0.5, 540, 1100], [4.0, 540, 1100] ],
//                  [ [6.0, 540, 900], [6.1, 540, 900] ] ] }
// Each stroke is one touch: [seconds, x, y] points with rising times; the
// finger goes down at the first point, moves in a straight line from point to
// point (one move per frame), and lifts at the last one. Positions are screen
// pixels with the origin at the bottom left. Strokes may overlap; each uses
// its own finger id (its position in the list).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/math/MathUtil.h"

namespace tiptoe {

class FingerScript : public WorldSystem {
 public:
  struct Point {
    double t = 0;
    Vec2 position{0};
  };
  using Stroke = std::vector<Point>;

  /// Parses script text; none (with `error` naming the stroke and point) when malformed.
  static std::optional<FingerScript> Parse(std::string_view text, std::string& error);

  void BeginFrame(World& world) override;
  /// Every stroke has lifted.
  bool Finished() const;
  const std::vector<Stroke>& strokes() const { return _strokes; }
  /// The finger's position `t` seconds into a stroke (clamped to its ends).
  static Vec2 PositionAt(const Stroke& stroke, double t);

 private:
  std::vector<Stroke> _strokes;
  std::vector<int> _phase;  // per stroke: 0 not yet down, 1 down, 2 lifted
  bool _started = false;
  double _startTime = 0;
};

}  // namespace tiptoe
