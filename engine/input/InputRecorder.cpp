/*
 * BeginFrame opens a frame record with its time step and pending pauses; BeforeUpdate then
 * completes that same record with the queued input.
 */
#include "engine/input/InputRecorder.h"

#include "engine/core/World.h"

namespace tiptoe {

void InputRecorder::BeginFrame(World& world) {
  RecordedFrame frame;
  frame.dt = world.clock().deltaTime;
  const RecordedScreen now{Screen::width(), Screen::height(), Screen::dpi()};
  // The first frame stores its screen even when it equals the default _screen.
  if (_recording.frames.empty() || !(now == _screen)) frame.screen = now;
  _screen = now;
  frame.pauses = std::move(_pauses);
  _pauses.clear();
  _recording.frames.push_back(std::move(frame));
}

void InputRecorder::BeforeUpdate(World&) {
  if (_recording.frames.empty()) return;
  RecordedFrame& frame = _recording.frames.back();
  frame.events = Input::queued();
  frame.text = Input::queuedText();
}

}  // namespace tiptoe
