#pragma once
// Plays a recording back: each frame queues the events recorded for it and
// sets the screen it had. The caller ticks the world with each recorded
// frame's time step (FrameSeconds), so the replay runs the recorded frames.
#include "engine/core/WorldSystem.h"
#include "engine/input/InputRecording.h"

namespace tiptoe {

class InputReplay : public WorldSystem {
 public:
  /// Queues the recorded input of each frame as it begins.
  explicit InputReplay(InputRecording recording) : _recording(std::move(recording)) {}
  void BeginFrame(World& world) override;
  /// Frames the recording holds.
  int FrameCount() const { return static_cast<int>(_recording.frames.size()); }
  /// The recorded time step of frame `index` (0-based).
  float FrameSeconds(int index) const { return _recording.frames.at(index).dt; }

 private:
  InputRecording _recording;
  size_t _next = 0;
};

}  // namespace tiptoe
