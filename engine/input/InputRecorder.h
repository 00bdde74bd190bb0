#pragma once
// Records what the engine's input sees, frame by frame, into a recording:
// add it before the InputSystem so it reads each frame's queue just before
// the queue is applied (after every script and window event of the frame).
#include "engine/core/WorldSystem.h"
#include "engine/input/InputRecording.h"

namespace tiptoe {

class InputRecorder : public WorldSystem {
 public:
  void BeginFrame(World& world) override;
  void BeforeUpdate(World& world) override;
  /// A window's pause or resume comes between frames: it goes with the next one.
  void ApplicationPaused(World&, bool paused) override { _pauses.push_back(paused); }
  /// Every frame recorded so far; the program saves it at the end of the run.
  InputRecording& recording() { return _recording; }

 private:
  InputRecording _recording;
  RecordedScreen _screen;
  std::vector<bool> _pauses;
};

}  // namespace tiptoe
