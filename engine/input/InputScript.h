#pragma once
// Scripted input for headless runs: a list of events, each due at a frame.
//   { "events": [ { "frame": 10, "touch": "down", "finger": 0, "x": 540, "y": 600 },
//                 { "frame": 11, "touch": "move", "finger": 0, "x": 540, "y": 900 },
//                 { "frame": 30, "touch": "up",   "finger": 0, "x": 540, "y": 900 },
//                 { "frame": 40, "mouse": "down", "button": 0, "x": 100, "y": 100 },
//                 { "frame": 41, "mouse": "move", "x": 120, "y": 100 },
//                 { "frame": 50, "mouse": "up",   "button": 0 },
//                 { "frame": 60, "app": "pause" },      // the application goes to the background
//                 { "frame": 70, "app": "resume" } ] }
// Frames count from 1 (the first Tick); an event is queued before its frame runs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/math/MathUtil.h"

namespace tiptoe {

struct ScriptedInputEvent {
  enum class Kind { TouchDown, TouchMove, TouchUp, MouseDown, MouseMove, MouseUp, AppPause, AppResume };
  unsigned long long frame = 1;
  Kind kind = Kind::TouchDown;
  int id = 0;  // finger or mouse button
  Vec2 position{0};
};

class InputScript : public WorldSystem {
 public:
  /// Parses script text; none (with `error` naming the entry) when malformed.
  static std::optional<InputScript> Parse(std::string_view text, std::string& error);

  /// Queues the events due in the frame about to run.
  void BeginFrame(World& world) override;
  /// True once every event has been queued.
  bool Finished() const { return _next >= _events.size(); }
  /// The parsed events, sorted by frame.
  const std::vector<ScriptedInputEvent>& events() const { return _events; }

 private:
  std::vector<ScriptedInputEvent> _events;  // sorted by frame, stable
  size_t _next = 0;
};

}  // namespace tiptoe
