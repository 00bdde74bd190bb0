#pragma once
// A run's input as it reached the engine, frame by frame: each frame's time
// step, the events queued for it, the text typed and the screen whenever its
// size or dpi changed; plus the start options the program needs to begin the
// run the same way (named texts the engine does not read). Played back with
// the same time steps, it gives the same run however fast the machine is.
//   { "start": { "level": "2" },
//     "frames": [ { "dt": 0.025, "screen": [540, 960, 0] },
//                 { "dt": 0.0251, "events": [ ["touch-down", 0, 540, 700, 1] ] },
//                 { "dt": 0.0249, "events": [ ["mouse-button", 0, 0, 0, 0, true] ], "text": "a" },
//                 { "dt": 0.25, "app": ["pause"] } ] }
// An event is [kind, id, x, y, value, down], trailing parts left out when zero.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/Input.h"

namespace tiptoe {

struct RecordedScreen {
  int width = 0, height = 0;
  float dpi = 0;
  friend bool operator==(const RecordedScreen&, const RecordedScreen&) = default;
};

struct RecordedFrame {
  float dt = 0;
  std::vector<InputEvent> events;
  std::string text;
  std::optional<RecordedScreen> screen;  // set on the first frame and when it changed
  /// The application went to the background (true) or came back (false) before this frame.
  std::vector<bool> pauses;
};

class InputRecording {
 public:
  std::vector<std::pair<std::string, std::string>> start;
  std::vector<RecordedFrame> frames;

  /// The start option `name`; none when the run was started without it.
  const std::string* Start(std::string_view name) const;
  /// The recording as the text Parse reads back.
  std::string ToJson() const;
  /// None (with `error` naming the frame) when the text is no recording.
  static std::optional<InputRecording> Parse(std::string_view text, std::string& error);
};

}  // namespace tiptoe
